#include "app/widgets/text_box.h"

#include <algorithm>

namespace hourvane {
namespace {

constexpr int kUnlimited = 32767; // QLineEdit's own default

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitLimit);
}

void TextBox::setTypingLimit(int characters) {
    limit_ = characters;
    fitLimit();
}

void TextBox::write(const QString &text) {
    // Raise the length first: QLineEdit would cut the text to its maximum.
    setMaxLength(std::max<int>(limit_ == 0 ? kUnlimited : limit_, static_cast<int>(text.size())));
    setText(text);
    // A text longer than the field shows its beginning, not its end.
    setCursorPosition(0);
}

void TextBox::fitLimit() {
    const int limit = limit_ == 0 ? kUnlimited : limit_;
    setMaxLength(std::max<int>(limit, static_cast<int>(text().size())));
}

} // namespace hourvane
