#include "app/widgets/text_box.h"

#include "app/widgets/focus_frame.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace hourvane {
namespace {

constexpr int kUnlimited = 32767; // QLineEdit's own default

// The last boundary between characters at or before position.
qsizetype BoundaryAtOrBefore(const QString &text, qsizetype position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary() ? position : finder.toPreviousBoundary();
}

// The first boundary between characters at or after position.
qsizetype BoundaryAtOrAfter(const QString &text, qsizetype position) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary() ? position : finder.toNextBoundary();
}

// The number of characters of the text as a person counts them: grapheme
// clusters, not UTF-16 units.
int CharacterCount(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) {
        ++count;
    }
    return count;
}

// The length in UTF-16 units of the text's first `count` characters.
qsizetype LengthOfCharacters(const QString &text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1) {
            break;
        }
        end = next;
    }
    return end;
}

// A line break ends what a single line takes of a text.
bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// What a single line cannot show: control characters (tab, escape, DEL and
// the like) and the Unicode line and paragraph separators.
bool IsUnshowable(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// The text up to its first line break, without what a single line cannot
// show.
QString ShowableFirstLine(const QString &text) {
    QString taken;
    taken.reserve(text.size());
    for (const QChar c : text) {
        if (IsLineBreak(c)) {
            break;
        }
        if (!IsUnshowable(c)) {
            taken.append(c);
        }
    }
    return taken;
}

// The text without the blanks at its start, or at its end.
QString WithoutLeadingBlanks(const QString &text) {
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace()) {
        ++first;
    }
    return text.mid(first);
}

QString WithoutTrailingBlanks(const QString &text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) {
        --end;
    }
    return text.left(end);
}

bool HasOuterBlank(const QString &text) {
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent) {
    // QLineEdit's own maximum counts UTF-16 units and would cut a character
    // in half, and it takes control characters it cannot show; both are kept
    // out here instead, on every way text comes in (keys, input methods,
    // pasting, dropping).
    setMaxLength(kUnlimited);
    connect(this, &QLineEdit::textEdited, this, &TextBox::takeEdit);
    connect(this, &QLineEdit::textChanged, this, [this] { before_ = text(); });
}

void TextBox::setTypingLimit(int characters) {
    limit_ = characters;
}

void TextBox::write(const QString &text) {
    if (text == this->text()) {
        return;
    }
    // Raise the length first: QLineEdit would cut the text to its maximum.
    setMaxLength(std::max<int>(kUnlimited, static_cast<int>(text.size())));
    setText(text);
    // A text longer than the field shows its beginning, not its end.
    setCursorPosition(0);
}

void TextBox::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    if (isReadOnly()) {
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        DrawFocusFrame(*this, style()->subElementRect(QStyle::SE_LineEditContents, &frame, this));
    }
}

void TextBox::takeEdit(const QString &edited) {
    // Most edits are one shown character within the limit.
    const bool showable = std::none_of(edited.cbegin(), edited.cend(), IsUnshowable);
    const bool mayDropBlanks = dropsBlanksAroundPastes_ && HasOuterBlank(edited);
    if (showable && !mayDropBlanks && (limit_ == 0 || CharacterCount(edited) <= limit_)) {
        return;
    }
    // What the edit put in lies between the part before it and the part
    // after it that the text had already, each ending between characters.
    const QString &before = before_;
    const qsizetype shorter = std::min(before.size(), edited.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == edited[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == edited[edited.size() - 1 - tail]) {
        ++tail;
    }
    head = BoundaryAtOrBefore(edited, head);
    const qsizetype insertedEnd = BoundaryAtOrAfter(edited, edited.size() - tail);
    const QString kept = edited.left(head) + edited.mid(insertedEnd);
    const QString inserted = edited.mid(head, insertedEnd - head);

    QString taken = ShowableFirstLine(inserted);
    if (dropsBlanksAroundPastes_ && CharacterCount(inserted) > 1) {
        if (head == 0) {
            taken = WithoutLeadingBlanks(taken);
        }
        if (insertedEnd == edited.size()) {
            taken = WithoutTrailingBlanks(taken);
        }
    }
    if (limit_ != 0) {
        const int room = std::max(0, limit_ - CharacterCount(kept));
        taken.truncate(LengthOfCharacters(taken, room));
    }
    if (taken == inserted) {
        return;
    }
    setText(edited.left(head) + taken + edited.mid(insertedEnd));
    setCursorPosition(static_cast<int>(head + taken.size()));
}

} // namespace hourvane
