/*
 * Turns field values into text in two layers: FieldText writes the bare value, and Phrased puts
 * the words of its row around it. The two sentence builders walk the rows in the order given, read
 * each value through the row's function pointer and join the phrases with AppendPart.
 * FactsSentence keeps every part, while CountsSentence drops zeros.
 */
#include "date/date_fields.h"

namespace hourvane {
namespace {

void AppendPart(std::string &sentence, const std::string &part) {
    if (!sentence.empty()) {
        sentence += ", ";
    }
    sentence += part;
}

} // namespace

std::string FieldText(const FieldValue &value) {
    if (const auto *text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto *number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    return std::get<bool>(value) ? "yes" : "no";
}

std::string Phrased(const Phrase &phrase, const FieldValue &value) {
    if (const auto *yes = std::get_if<bool>(&value)) {
        return std::string(*yes ? phrase.yes : phrase.no);
    }
    std::string text(phrase.before);
    text += FieldText(value);
    if (const auto *number = std::get_if<int>(&value); number != nullptr && !phrase.unit.empty()) {
        text += ' ';
        text += phrase.unit;
        if (*number != 1) {
            text += 's';
        }
    }
    text += phrase.after;
    return text;
}

std::string FactsSentence(std::span<const DateFactField *const> parts, const DateFacts &facts) {
    std::string sentence;
    for (const DateFactField *part : parts) {
        AppendPart(sentence, Phrased(part->phrase, part->value(facts)));
    }
    return sentence;
}

std::string CountsSentence(std::span<const DifferenceField *const> parts,
                           const Difference &difference) {
    std::string sentence;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const FieldValue count = parts[i]->value(difference);
        const bool last = i + 1 == parts.size();
        // Counts of 1, 0 and 5 give "1 year, 5 days"; for three zeros the sentence is still empty
        // at the last part, which gives "0 days". std::get<int> throws on a text or a truth, so
        // the parts must be counts.
        if (std::get<int>(count) != 0 || (last && sentence.empty())) {
            AppendPart(sentence, Phrased(parts[i]->phrase, count));
        }
    }
    return sentence;
}

} // namespace hourvane
