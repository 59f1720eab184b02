#include "timesheet/sheet_row.h"

#include "shared/ascii.h"
#include "sum/invisible_characters.h"
#include "sum/list_text.h"
#include "sum/not_counted_reasons.h"
#include "sum/sum_limits.h"
#include "timesheet/common_row.h"
#include "timesheet/row_worked.h"
#include "timesheet/sheet_duration.h"
#include "timesheet/timesheet_reasons.h"

#include <array>
#include <cstddef>

namespace hourvane {
namespace {

struct FieldName {
    RowField field;
    std::string_view name;
};

// In the order of RowField; the row as a whole has no name.
inline constexpr std::array kFieldNames{
    FieldName{RowField::Row, ""},        FieldName{RowField::Date, "date"},
    FieldName{RowField::In, "in"},       FieldName{RowField::Out, "out"},
    FieldName{RowField::Break, "break"},
};

static_assert([] {
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        if (static_cast<std::size_t>(kFieldNames[i].field) != i) {
            return false;
        }
    }
    return true;
}());

constexpr std::string_view kEnDash = "\xE2\x80\x93"; // U+2013

// The bytes of a hyphen or an en dash at text[i]; 0 for anything else.
constexpr std::size_t DashAt(std::string_view text, std::size_t i) {
    if (i >= text.size()) {
        return 0;
    }
    if (text[i] == '-') {
        return 1;
    }
    return text[i] == kEnDash[0] && text.substr(i).starts_with(kEnDash) ? kEnDash.size() : 0;
}

constexpr bool IsLoneDash(std::string_view field) {
    return !field.empty() && DashAt(field, 0) == field.size();
}

// Where the hyphen or en dash joining IN-OUT stands in a field: the first
// after its first character; npos where there is none.
constexpr std::size_t JoiningDash(std::string_view field) {
    for (std::size_t i = 1; i < field.size(); ++i) {
        if (DashAt(field, i) != 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

static_assert(IsLoneDash("-") && IsLoneDash(kEnDash) && !IsLoneDash("--") && !IsLoneDash(""));
static_assert(JoiningDash("9:00-17:30") == 4 &&
              JoiningDash("9am\xE2\x80\x93"
                          "5pm") == 3 &&
              JoiningDash("-17:00") == std::string_view::npos);

// The fields of a row's text one after another, split at blanks, a half of
// the day standing alone joined to the field before it.
class FieldScanner {
public:
    explicit FieldScanner(std::string_view text)
        : text_(text)
        , nextStart_(SkipBlanks(0))
        , nextEnd_(WordEnd(nextStart_)) {}

    // The next field; empty past the last.
    std::string_view next() {
        const std::size_t start = nextStart_;
        std::size_t end = nextEnd_;
        // The word after the field is found here once, and is the next
        // field when it does not join this one.
        while (true) {
            nextStart_ = SkipBlanks(end);
            nextEnd_ = WordEnd(nextStart_);
            if (nextStart_ == nextEnd_ ||
                !IsHalfOfDayWord(text_.substr(nextStart_, nextEnd_ - nextStart_))) {
                break;
            }
            end = nextEnd_;
        }
        position_ = end;
        return text_.substr(start, end - start);
    }

    // What is left after the fields read so far, blanks at its ends dropped.
    std::string_view rest() const { return TrimBlanks(text_.substr(position_)); }

private:
    std::size_t SkipBlanks(std::size_t i) const {
        while (i < text_.size() && IsBlank(text_[i])) {
            ++i;
        }
        return i;
    }

    std::size_t WordEnd(std::size_t i) const {
        while (i < text_.size() && !IsBlank(text_[i])) {
            ++i;
        }
        return i;
    }

    std::string_view text_;
    std::size_t nextStart_;
    std::size_t nextEnd_;
    std::size_t position_ = 0;
};

constexpr bool IsDateSeparator(char c) {
    return c == '-' || c == '/' || c == '.';
}

// Three groups of digits apart by hyphens, slashes or periods: a date
// meant, whether or not written in the form a row takes ("05/01/2026").
constexpr bool LooksLikeDate(std::string_view field) {
    std::size_t groups = 0;
    std::size_t i = 0;
    while (i < field.size()) {
        const std::size_t start = i;
        while (i < field.size() && IsDigit(field[i])) {
            ++i;
        }
        if (i == start) {
            return false;
        }
        ++groups;
        if (i < field.size()) {
            if (!IsDateSeparator(field[i]) || i + 1 == field.size()) {
                return false;
            }
            ++i;
        }
    }
    return groups == 3;
}

static_assert(LooksLikeDate("2026-01-05") && LooksLikeDate("5.1.2026") &&
              !LooksLikeDate("0900-1700") && !LooksLikeDate("2026-01-") &&
              !LooksLikeDate("9:00-17:00"));

using RowDate = std::variant<std::string_view, Date>;

// A number of `least` to `most` digits at text[i], moved past.
constexpr std::optional<int> DigitsAt(std::string_view text, std::size_t &i, std::size_t least,
                                      std::size_t most) {
    const std::size_t start = i;
    int value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < most) {
        value = value * 10 + (text[i] - '0'); // [0, 9999]
        ++i;
    }
    if (i - start < least || (i < text.size() && IsDigit(text[i]))) {
        return std::nullopt;
    }
    return value;
}

// "2026-01-05", "2026-1-5", "2026/01/05": the year first and one kind of
// separator; the date, or why there is none.
RowDate ReadRowDate(std::string_view text) {
    std::size_t i = 0;
    const std::optional<int> year = DigitsAt(text, i, 4, 4);
    const char separator = i < text.size() ? text[i] : '\0';
    if (!year || (separator != '-' && separator != '/')) {
        return kDateFormReason;
    }
    ++i;
    const std::optional<int> month = DigitsAt(text, i, 1, 2);
    if (!month || i == text.size() || text[i] != separator) {
        return kDateFormReason;
    }
    ++i;
    const std::optional<int> day = DigitsAt(text, i, 1, 2);
    if (!day || i != text.size()) {
        return kDateFormReason;
    }
    const DateCheck check = MakeDate(*year, *month, *day);
    if (const auto *refusal = std::get_if<Refusal>(&check)) {
        return refusal->message;
    }
    return std::get<Date>(check);
}

constexpr RowRefusal RefusedAt(RowField field, std::string_view reason) {
    return RowRefusal{.field = field, .reason = reason};
}

// Printable ASCII and tabs alone: no character that shows as nothing, and
// no U+FFFD. Most rows are, and looking for those characters one by one
// took a row's reader twice as long.
constexpr bool IsPlainText(std::string_view text) {
    for (const char c : text) {
        if ((c < ' ' || c > '~') && c != '\t') {
            return false;
        }
    }
    return true;
}

static_assert(IsPlainText("9:00\t17:00 # ~") && !IsPlainText("9:00\r") && !IsPlainText("\x7F") &&
              !IsPlainText("9am\xE2\x80\x93"
                           "5pm"));

// So a plain line holds no character that shows as nothing, and is not
// searched for one.
static_assert([] {
    for (const CharacterRange &range : kInvisibleRanges) {
        const bool printable = range.first <= U'~' && range.last >= U' ';
        const bool tab = range.first <= U'\t' && range.last >= U'\t';
        if (printable || tab) {
            return false;
        }
    }
    return true;
}());

// The first field holding a character that shows as nothing, named with
// the character.
std::optional<RowRefusal> InvisibleIn(const RowFields &fields) {
    const std::array<std::pair<RowField, std::string_view>, 4> typed{{
        {RowField::Date, fields.date},
        {RowField::In, fields.in},
        {RowField::Out, fields.out},
        {RowField::Break, fields.breakTime},
    }};
    for (const auto &[field, text] : typed) {
        if (const std::optional<char32_t> invisible = FirstInvisible(text)) {
            return RefusedAt(field, InvisibleCharacterReason(*invisible));
        }
        // A no-break space looks like the blank that parts fields, but parts
        // none: said as the Time Sum says it, or "not a time" would puzzle.
        if (text.find(kNoBreakSpace) != std::string_view::npos) {
            return RefusedAt(field, kNoBreakSpaceReason);
        }
    }
    return std::nullopt;
}

constexpr bool HoldsNotText(const RowFields &fields) {
    for (const std::string_view text :
         {fields.date, fields.in, fields.out, fields.breakTime, fields.note}) {
        if (text.find(kNotTextMark) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The fields' texts read into `row`, the characters that show as nothing
// already looked for; why the row is not counted, if it is not.
std::optional<RowRefusal> ReadInto(SheetRow &row, const RowFields &fields) {
    if (const std::string_view date = TrimBlanks(fields.date); !date.empty()) {
        const RowDate read = ReadRowDate(date);
        if (const auto *reason = std::get_if<std::string_view>(&read)) {
            return RefusedAt(RowField::Date, *reason);
        }
        row.date = std::get<Date>(read);
    }
    const std::array<std::pair<RowField, std::string_view>, 2> times{{
        {RowField::In, fields.in},
        {RowField::Out, fields.out},
    }};
    for (const auto &[field, text] : times) {
        if (TrimBlanks(text).empty()) {
            return RefusedAt(field, kMissingTimeReason);
        }
        const TimeCheck read = ReadTimeOfDay(text);
        if (const auto *refusal = std::get_if<NotATime>(&read)) {
            return RefusedAt(field, refusal->reason);
        }
        (field == RowField::In ? row.in : row.out) = std::get<TimeOfDay>(read);
    }
    if (row.in.isEndOfDay()) {
        return RefusedAt(RowField::In, kEndOfDayInReason);
    }
    if (!TrimBlanks(fields.breakTime).empty()) {
        const DurationCheck read = ReadUnsignedDuration(fields.breakTime);
        if (const auto *refusal = std::get_if<NotADuration>(&read)) {
            return RefusedAt(RowField::Break, refusal->reason);
        }
        row.breakMicroseconds = std::get<std::int64_t>(read);
    }
    return SetWorkedTime(row);
}

// The row is filled where it is returned: built apart and copied, its
// small members stored one by one and loaded together, it made a row's
// reading a tenth slower.
RowReading ReadVisibleFields(const RowFields &fields) {
    RowReading reading{std::in_place_type<SheetRow>};
    if (const std::optional<RowRefusal> refusal = ReadInto(std::get<SheetRow>(reading), fields)) {
        reading = *refusal;
    }
    return reading;
}

// Fields that are not all empty, their characters looked at first.
RowReading ReadTypedFields(const RowFields &fields) {
    if (IsPlainText(fields.date) && IsPlainText(fields.in) && IsPlainText(fields.out) &&
        IsPlainText(fields.breakTime) && IsPlainText(fields.note)) {
        return ReadVisibleFields(fields);
    }
    if (HoldsNotText(fields)) {
        return RefusedAt(RowField::Row, kNotTextReason);
    }
    if (const std::optional<RowRefusal> invisible = InvisibleIn(fields)) {
        return *invisible;
    }
    return ReadVisibleFields(fields);
}

// Any line, the common shapes' fast path not taken.
RowReading ReadAnyRowLine(std::string_view line) {
    const bool plain = IsPlainText(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    // Before the note is cut off, as the Time Sum does: what the file held
    // there is unknown, a '#' too.
    if (!plain && line.find(kNotTextMark) != std::string_view::npos) {
        return RefusedAt(RowField::Row, kNotTextReason);
    }
    const SplitRow split = SplitRowLine(line);
    if (const auto *fields = std::get_if<RowFields>(&split)) {
        return plain ? ReadVisibleFields(*fields) : ReadTypedFields(*fields);
    }
    if (const auto *blank = std::get_if<BlankLine>(&split)) {
        return *blank;
    }
    // A character that shows as nothing comes first, as nothing else in the
    // line says what is wrong; a plain line holds none.
    if (plain) {
        return std::get<RowRefusal>(split);
    }
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::string_view beforeNote = line.substr(0, line.find('#'));
    if (const std::optional<char32_t> invisible = FirstInvisible(beforeNote)) {
        return RefusedAt(RowField::Row, InvisibleCharacterReason(*invisible));
    }
    if (beforeNote.find(kNoBreakSpace) != std::string_view::npos) {
        return RefusedAt(RowField::Row, kNoBreakSpaceReason);
    }
    return std::get<RowRefusal>(split);
}

} // namespace

std::string RowReasonText(const RowRefusal &refusal) {
    if (refusal.field == RowField::Row) {
        return std::string(refusal.reason);
    }
    const std::string_view name = kFieldNames[static_cast<std::size_t>(refusal.field)].name;
    std::string text;
    text.reserve(name.size() + 2 + refusal.reason.size());
    text.append(name).append(": ").append(refusal.reason);
    return text;
}

SplitRow SplitRowLine(std::string_view line) {
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t hash = line.find('#');
    RowFields fields;
    if (hash != std::string_view::npos) {
        fields.note = TrimBlanks(line.substr(hash + 1));
    }
    FieldScanner scanner(line.substr(0, hash));
    std::string_view field = scanner.next();
    if (field.empty()) {
        return BlankLine{.note = hash != std::string_view::npos};
    }
    if (LooksLikeDate(field)) {
        fields.date = field;
        field = scanner.next();
    }
    if (field.empty()) {
        return RefusedAt(RowField::In, kMissingTimeReason);
    }
    if (const std::size_t dash = JoiningDash(field); dash != std::string_view::npos) {
        fields.in = field.substr(0, dash);
        fields.out = field.substr(dash + DashAt(field, dash));
        if (fields.out.empty()) {
            // "9:00- 17:30"; "9:00-" alone lacks its out time.
            return scanner.rest().empty() ? RefusedAt(RowField::Out, kMissingTimeReason)
                                          : RefusedAt(RowField::Row, kOneSidedHyphenReason);
        }
    } else {
        fields.in = field;
        field = scanner.next();
        if (IsLoneDash(field)) {
            field = scanner.next();
        } else if (DashAt(field, 0) != 0) {
            return RefusedAt(RowField::Row, kOneSidedHyphenReason); // "9:00 -17:30"
        }
        if (field.empty()) {
            // One field alone: what is wrong with it, when it is no time
            // ("hello"), before that the out time is missing.
            const TimeCheck in = ReadTimeOfDay(fields.in);
            if (const auto *notATime = std::get_if<NotATime>(&in)) {
                return RefusedAt(RowField::In, notATime->reason);
            }
            return RefusedAt(RowField::Out, kMissingTimeReason);
        }
        fields.out = field;
    }
    fields.breakTime = scanner.rest();
    return fields;
}

RowReading ReadRowFields(const RowFields &fields) {
    if (TrimBlanks(fields.date).empty() && TrimBlanks(fields.in).empty() &&
        TrimBlanks(fields.out).empty() && TrimBlanks(fields.breakTime).empty()) {
        return BlankLine{.note = !TrimBlanks(fields.note).empty()};
    }
    return ReadTypedFields(fields);
}

RowReading ReadRowLine(std::string_view line) {
    // One reading returned, so that it is built where the caller keeps it:
    // copied out, it took a quarter of a common row's reading.
    RowReading reading{std::in_place_type<SheetRow>};
    if (!ReadCommonRow(line, std::get<SheetRow>(reading))) {
        reading = ReadAnyRowLine(line);
    }
    return reading;
}

} // namespace hourvane
