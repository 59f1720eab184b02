#include "app/widgets/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QtTest>

using namespace hourvane;

// What the user puts into a field is cut to its first line of characters the
// field can show, and those to whole characters as a person counts them
// within the typing limit, whichever way it comes in.
class TextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void pastingKeepsWholeShownCharactersOfTheFirstLine_data();
    void pastingKeepsWholeShownCharactersOfTheFirstLine();
    void inputMethodTextIsCutToWholeCharacters();
    void typedCharactersCountAsOne();
    void programTextStaysWhole();
    void rewritingTheShownTextLeavesTheFieldAlone();
};

namespace {

const QString kGrin = QStringLiteral("\U0001F600");           // two UTF-16 units
const QString kFlag = QStringLiteral("\U0001F1E9\U0001F1EA"); // four units, one flag
const QString kAcute = QStringLiteral("e\u0301");             // a letter and its accent
// Digits between NUL, DEL and two C1 controls, none of which a line shows.
const QString kUnseenControls = QStringLiteral("1") + QChar(0x00) + u'2' + QChar(0x7f) + u'3' +
                                QChar(0x85) + u'4' + QChar(0x9b) + u'5';

void Paste(TextBox &box, const QString &text) {
    QApplication::clipboard()->setText(text);
    box.paste();
}

} // namespace

void TextBoxTest::pastingKeepsWholeShownCharactersOfTheFirstLine_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("an emoji that fits") << 3 << "" << 0 << "12" + kGrin << "12" + kGrin;
    QTest::newRow("an emoji beyond the limit") << 3 << "" << 0 << "123" + kGrin << "123";
    QTest::newRow("the eighth of eight") << 8 << "" << 0 << "1234567" + kGrin + "9"
                                         << "1234567" + kGrin;
    QTest::newRow("emoji only") << 3 << "" << 0 << kGrin + kGrin + kGrin + kGrin
                                << kGrin + kGrin + kGrin;
    QTest::newRow("letters with accents")
        << 3 << "" << 0 << kAcute + kAcute + kAcute + kAcute << kAcute + kAcute + kAcute;
    QTest::newRow("an accent not cut from its letter") << 2 << "" << 0 << "1" + kAcute + "2"
                                                       << "1" + kAcute;
    QTest::newRow("a flag of two code points")
        << 2 << "" << 0 << kFlag + kFlag + kFlag << kFlag + kFlag;
    QTest::newRow("after what the field holds") << 3 << "12" << 2 << kGrin + kGrin << "12" + kGrin;
    QTest::newRow("into the middle") << 3 << "13" << 1 << "2" + kGrin << "123";
    QTest::newRow("into a full field") << 3 << "123" << 3 << kGrin << "123";
    QTest::newRow("ten thousand digits")
        << 8 << "" << 0 << QString(10000, QLatin1Char('9')) << QString(8, QLatin1Char('9'));
    // A line break ends what is taken, and what a line cannot show is left
    // out before the limit counts.
    QTest::newRow("a tab between digits") << 0 << "" << 0 << "1\t2"
                                          << "12";
    QTest::newRow("a colour code's escape") << 0 << "" << 0 << "2 3 \x1b[31m"
                                            << "2 3 [31m";
    QTest::newRow("a line feed ends it") << 0 << "" << 0 << "12\n34"
                                         << "12";
    QTest::newRow("a carriage return ends it") << 0 << "" << 0 << "5\r\n6"
                                               << "5";
    QTest::newRow("a first line that is empty") << 0 << "" << 0 << "\n7"
                                                << "";
    QTest::newRow("a line break within what the field holds") << 0 << "19" << 1 << "2\n3"
                                                              << "129";
    QTest::newRow("NUL, DEL and C1 controls") << 0 << "" << 0 << kUnseenControls << "12345";
    QTest::newRow("line and paragraph separators") << 0 << "" << 0 << "1\u20282\u20293"
                                                   << "123";
    QTest::newRow("the limit counts what remains") << 3 << "" << 0 << "1\t2\t3\t4"
                                                   << "123";
    QTest::newRow("the limit beside what the field holds") << 3 << "9" << 1 << "\t\t8\t7\t6"
                                                           << "987";
    QTest::newRow("an accent after a tab keeps its letter")
        << 3 << "" << 0 << "1\t" + kAcute + "\t2"
        << "1" + kAcute + "2";
}

// Every way text comes in ends in the same check, so pasting stands for all;
// the window tests enter texts by the other ways too.
void TextBoxTest::pastingKeepsWholeShownCharactersOfTheFirstLine() {
    QFETCH(int, limit);
    QFETCH(QString, held);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    TextBox box;
    box.setTypingLimit(limit);
    box.write(held);
    box.setCursorPosition(cursor);
    Paste(box, pasted);
    QCOMPARE(box.text(), shown);
    QCOMPARE(box.displayText(), shown);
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
    // Even with characters the user could not have put in.
    const QString written = kGrin + QStringLiteral("1234\t56\n789") + kAcute;
    box.write(written);
    QCOMPARE(box.text(), written);
    box.end(false);
    Paste(box, QStringLiteral("0"));
    QCOMPARE(box.text(), written);
}

void TextBoxTest::rewritingTheShownTextLeavesTheFieldAlone() {
    TextBox box;
    QTest::keyClicks(&box, QStringLiteral("2000"));
    box.setSelection(1, 2);
    box.write(QStringLiteral("2000"));
    QCOMPARE(box.selectedText(), QStringLiteral("00"));
    QVERIFY(box.isUndoAvailable());

    // A new text still shows from its beginning.
    box.write(QStringLiteral("1999"));
    QCOMPARE(box.text(), QStringLiteral("1999"));
    QCOMPARE(box.cursorPosition(), 0);
    QVERIFY(!box.hasSelectedText());
}

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
