#include "app/sum/lines_accessibility.h"

#include "app/sum/lines_editor.h"
#include "sum/invisible_characters.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <string_view>

namespace hourvane {
namespace {

QString WithMarks(const QString &text) {
    const std::u16string marked = WithVisibleMarks(
        std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
    return QString::fromUtf16(marked.data(), static_cast<qsizetype>(marked.size()));
}

// The list as an editable text, as Qt presents a plain-text editor, but for
// the marks: a mark takes the place of its character, so that every offset
// a screen reader is given or gives back is the document's own.
class ListInterface final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit ListInterface(LinesEditor *editor)
        : QAccessibleWidget(editor, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !editor()->isReadOnly();
        state.readOnly = editor()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return text(0, characterCount());
        }
        return QAccessibleWidget::text(kind);
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        const QTextCursor range = cursorOver(startOffset, endOffset);
        // Marked before the lines are broken by "\n", which is no invisible
        // character there.
        QString text = WithMarks(range.selectedText());
        return text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    int characterCount() const override { return editor()->document()->characterCount() - 1; }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(within(offset));
        const QRect at = editor()->cursorRect(cursor);
        const QChar character = editor()->document()->characterAt(cursor.position());
        const int width = editor()->fontMetrics().horizontalAdvance(character);
        return {editor()->viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height())};
    }

    int offsetAtPoint(const QPoint &point) const override {
        const QPoint at = editor()->viewport()->mapFromGlobal(point);
        return editor()->viewport()->rect().contains(at)
                   ? editor()->cursorForPosition(at).position()
                   : -1;
    }

    // The list has no formatting of its own to tell.
    QString attributes(int /*offset*/, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The cursor and the selection.
    int cursorPosition() const override { return editor()->textCursor().position(); }

    void setCursorPosition(int position) override {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(within(position));
        editor()->setTextCursor(cursor);
    }

    int selectionCount() const override { return editor()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        const QTextCursor cursor = editor()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            QTextCursor cursor = editor()->textCursor();
            cursor.clearSelection();
            editor()->setTextCursor(cursor);
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            editor()->setTextCursor(cursorOver(startOffset, endOffset));
        }
    }

    // Brings the text into view by the text cursor, which goes to its start.
    void scrollToSubstring(int startIndex, int endIndex) override {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(within(endIndex));
        editor()->setTextCursor(cursor);
        editor()->ensureCursorVisible();
        cursor.setPosition(within(startIndex));
        editor()->setTextCursor(cursor);
        editor()->ensureCursorVisible();
    }

    // Editing, as typing would: each change one step that Undo takes back.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override {
        if (editor()->isReadOnly()) {
            return;
        }
        QTextCursor cursor = cursorOver(startOffset, endOffset);
        cursor.insertText(text);
    }

private:
    QPlainTextEdit *editor() const { return static_cast<QPlainTextEdit *>(widget()); }

    // An offset a screen reader gave, kept inside the text; -1 is its end.
    int within(int offset) const {
        const int count = characterCount();
        return offset < 0 || offset > count ? count : offset;
    }

    QTextCursor cursorOver(int startOffset, int endOffset) const {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(within(startOffset));
        cursor.setPosition(within(endOffset), QTextCursor::KeepAnchor);
        return cursor;
    }
};

QAccessibleInterface *ListInterfaceFor(const QString &, QObject *object) {
    auto *editor = qobject_cast<LinesEditor *>(object);
    return editor != nullptr ? new ListInterface(editor) : nullptr;
}

} // namespace

void UseListAccessibility() {
    // Qt asks the factory installed last first; it answers for the list only.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&ListInterfaceFor);
        return true;
    }();
}

} // namespace hourvane
