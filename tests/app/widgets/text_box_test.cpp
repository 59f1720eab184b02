/*
 * Puts text into a TextBox by clipboard, input method and key events, and compares what stays with
 * a limit counted in characters as a reader sees them. The paste test runs once for each row of
 * its data function. Text set by write() is not cut, which lets a test choose the starting text
 * freely.
 */
#include "app/widgets/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QtTest>

using namespace hourvane;

// What the user puts into a field with a typing limit is cut to whole
// characters as a person counts them, whichever way it comes in.
class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void pastingKeepsWholeCharactersOnly_data();
    void pastingKeepsWholeCharactersOnly();
    void inputMethodTextIsCutToWholeCharacters();
    void typedCharactersCountAsOne();
    void programTextStaysWhole();
};

namespace {

const QString kGrin = QStringLiteral("\U0001F600");           // two UTF-16 units
const QString kFlag = QStringLiteral("\U0001F1E9\U0001F1EA"); // four units, one flag
const QString kAcute = QStringLiteral("e\u0301");             // a letter and its accent

void Paste(TextBox &box, const QString &text) {
    QApplication::clipboard()->setText(text);
    box.paste();
}

} // namespace

void TextBoxTest::pastingKeepsWholeCharactersOnly_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // Three characters but four UTF-16 units, so a limit counted in units would turn the emoji
    // away.
    QTest::newRow("an emoji that fits") << 3 << "" << 0 << "12" + kGrin << "12" + kGrin;
    QTest::newRow("an emoji beyond the limit") << 3 << "" << 0 << "123" + kGrin << "123";
    QTest::newRow("the eighth of eight") << 8 << "" << 0 << "1234567" + kGrin + "9"
                                         << "1234567" + kGrin;
    QTest::newRow("emoji only") << 3 << "" << 0 << kGrin + kGrin + kGrin + kGrin
                                << kGrin + kGrin + kGrin;
    QTest::newRow("letters with accents")
        << 3 << "" << 0 << kAcute + kAcute + kAcute + kAcute << kAcute + kAcute + kAcute;
    // The digit and the accented letter fill the limit of 2 with three units; the last digit is
    // dropped.
    QTest::newRow("an accent not cut from its letter") << 2 << "" << 0 << "1" + kAcute + "2"
                                                       << "1" + kAcute;
    // Each flag is one character made of two code points, so a limit of 2 keeps eight units.
    QTest::newRow("a flag of two code points")
        << 2 << "" << 0 << kFlag + kFlag + kFlag << kFlag + kFlag;
    QTest::newRow("after what the field holds") << 3 << "12" << 2 << kGrin + kGrin << "12" + kGrin;
    // One place is free: the "2" goes in at the cursor, the emoji is dropped, and the "3" behind
    // the cursor stays.
    QTest::newRow("into the middle") << 3 << "13" << 1 << "2" + kGrin << "123";
    QTest::newRow("into a full field") << 3 << "123" << 3 << kGrin << "123";
    QTest::newRow("ten thousand digits")
        << 8 << "" << 0 << QString(10000, QLatin1Char('9')) << QString(8, QLatin1Char('9'));
}

void TextBoxTest::pastingKeepsWholeCharactersOnly() {
    QFETCH(int, limit);
    QFETCH(QString, held);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    TextBox box;
    box.setTypingLimit(limit);
    box.write(held);
    // Set after the text, since a cursor position needs text to lie in.
    box.setCursorPosition(cursor);
    Paste(box, pasted);
    QCOMPARE(box.text(), shown);
}

void TextBoxTest::inputMethodTextIsCutToWholeCharacters() {
    TextBox box;
    box.setTypingLimit(3);
    box.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("1"));
    QInputMethodEvent commit;
    commit.setCommitString(kAcute + kGrin + kGrin);
    QApplication::sendEvent(&box, &commit);
    // The typed digit leaves two places, which the accented letter and the first emoji take. The
    // cursor then stands after five units.
    QCOMPARE(box.text(), "1" + kAcute + kGrin);
    QCOMPARE(box.cursorPosition(), box.text().size());
}

void TextBoxTest::typedCharactersCountAsOne() {
    TextBox box;
    box.setTypingLimit(2);
    box.show();
    box.setFocus();
    for (const QString &key : {QStringLiteral("1"), kGrin, QStringLiteral("3")}) {
        // Each string travels as the text of one key event; keyClicks would send the emoji's two
        // units as separate keys.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, key, Qt::NoModifier);
    }
    QCOMPARE(box.text(), "1" + kGrin);
}

void TextBoxTest::programTextStaysWhole() {
    TextBox box;
    box.setTypingLimit(3);
    const QString written = kGrin + QStringLiteral("123456789") + kAcute;
    box.write(written);
    // Eleven characters stay although the limit is 3.
    QCOMPARE(box.text(), written);
    box.end(false);
    Paste(box, QStringLiteral("0"));
    // The field is already past its limit, so the paste adds nothing, and it does not cut the
    // longer text back either.
    QCOMPARE(box.text(), written);
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
