/*
 * Checks that tests run on a real window: how text that is pasted, typed or dropped is cleaned and
 * cut to length, whether focus shows, whether captions and texts fit, and where controls sit.
 * Data-driven checks are split in two: one side adds the columns and rows, the other fetches them
 * by the same column names. Failures go through Qt Test macros, which return only from the
 * function they stand in, so a caller runs on unless it asks whether the test has failed.
 */
#include "support/window_checks.h"

#include "app/widgets/text_box.h"
#include "app/widgets/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWidget>
#include <QtTest>
#include <algorithm>

namespace hourvane::testing {
namespace {

// Room the style takes beside the text of an option or check box: the
// indicator and the gap after it.
int IndicatorRoom(const QAbstractButton *button) {
    const QStyle *style = button->style();
    if (qobject_cast<const QRadioButton *>(button) != nullptr) {
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    }
    if (qobject_cast<const QCheckBox *>(button) != nullptr) {
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    // Other buttons, such as push buttons, draw no indicator, so their caption may take the full
    // width.
    return 0;
}

// The fields below the window that the user types into and whose typing is
// limited.
QList<TextBox *> LimitedFields(const QWidget *window) {
    QList<TextBox *> fields;
    for (TextBox *box : window->findChildren<TextBox *>()) {
        // A limit of 0 counts as no limit here, and a read-only field takes no typing, so neither
        // kind is tested.
        if (box->typingLimit() != 0 && !box->isReadOnly()) {
            fields << box;
        }
    }
    return fields;
}

// How text comes into a field from the user.
enum class Entry { Pasted, Typed, Dropped };

// Puts the text into the field as the user does by that way: from the
// clipboard, committed by an input method, or dropped onto it.
void Enter(TextBox &box, Entry entry, const QString &text) {
    switch (entry) {
    case Entry::Pasted:
        QApplication::clipboard()->setText(text);
        box.paste();
        break;
    case Entry::Typed: {
        // A commit delivers the whole string as text in one event. Key clicks would send a tab or
        // line feed as a key press, which can move the focus or be ignored instead of reaching the
        // field as a character.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
        break;
    }
    case Entry::Dropped: {
        // The drop reaches the field that the drag entered.
        QMimeData dragged;
        // Both events below hold only a pointer to this data, so it has to live until the drop has
        // been handled.
        dragged.setText(text);
        const QPoint middle = box.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        break;
    }
    }
}

void VerifyTabbingOntoShowsTheFocusInThisStyle(QWidget *before, QWidget *control) {
    const QString where =
        control->objectName() + QStringLiteral(" in the style ") + QApplication::style()->name();
    before->setFocus();
    // The picture without focus has to be taken before Tab is pressed. Tab goes to the next widget
    // in the focus chain, so the control must directly follow the other widget there.
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY2(control->hasFocus(), qPrintable(where + QStringLiteral(" took no focus")));
    QVERIFY2(control->grab().toImage() != unfocused,
             qPrintable(where + QStringLiteral(" shows no focus")));
}

} // namespace

void AddControlCharacterRows() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char *name, Entry entry, const QString &entered,
                        const QString &shown) { QTest::newRow(name) << entry << entered << shown; };
    // Each row gives the text that goes in and what an unlimited field would keep of it. Tabs,
    // escape and DEL vanish while their neighbours stay, so "1\t2" gives "12"; a line break ends
    // the text, so "56\r\n78" gives "56".
    row("pasted tab", Entry::Pasted, QStringLiteral("1\t2"), QStringLiteral("12"));
    row("pasted escape sequence", Entry::Pasted, QStringLiteral("\x1b[31m"),
        QStringLiteral("[31m"));
    row("pasted lines", Entry::Pasted, QStringLiteral("56\r\n78"), QStringLiteral("56"));
    row("typed tab", Entry::Typed, QStringLiteral("1\t2"), QStringLiteral("12"));
    row("typed line feed", Entry::Typed, QStringLiteral("3\n4"), QStringLiteral("3"));
    // Unlike a line feed, the separators U+2028 and U+2029 do not cut the text: they are dropped
    // and the digits after them stay.
    row("typed line and paragraph separators", Entry::Typed, QStringLiteral("5\u20286\u20297"),
        QStringLiteral("567"));
    row("dropped lines", Entry::Dropped, QStringLiteral("8\n9"), QStringLiteral("8"));
    // The literal is split because a hex escape takes every hex digit that follows: "\x7f0" would
    // be one character, not DEL and a zero.
    row("dropped DEL", Entry::Dropped, QStringLiteral("9\x7f") + QStringLiteral("0"),
        QStringLiteral("90"));
    // What remains of the text, not the text, fills the field to its limit.
    row("tabs between twelve digits", Entry::Pasted,
        QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t0\t1\t2"), QStringLiteral("123456789012"));
}

void VerifyEntryRow(const QWidget *window) {
    QFETCH(Entry, entry);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    const QList<TextBox *> fields = LimitedFields(window);
    QVERIFY2(!fields.isEmpty(), "no typing-limited field found");
    // Misfits are gathered rather than checked one by one, so a single run names every field that
    // went wrong.
    QStringList wrong;
    for (TextBox *box : fields) {
        box->write(QString());
        Enter(*box, entry, entered);
        // The limit applies to the cleaned text. The row of twelve digits has 23 characters with
        // its tabs: a field limited to 12 must hold all twelve digits, where cutting first would
        // leave only "123456". A field limited to 3 must hold "123".
        const QString expected = shown.left(box->typingLimit());
        if (box->text() != expected) {
            wrong << box->objectName() + QStringLiteral(" holds \"") + box->text() +
                         QStringLiteral("\", not \"") + expected + QLatin1Char('"');
        }
        box->write(QString());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void VerifyPastingKeepsWholeCharacters(const QWidget *window) {
    const QString grin = QStringLiteral("\U0001F600");
    const QList<TextBox *> fields = LimitedFields(window);
    for (TextBox *box : fields) {
        box->write(QString());
        // The emoji is one character but two UTF-16 units, and the limit counts characters here.
        // With a limit of 5, six are pasted and five must stay, which is 10 units; a cut by units
        // would keep too few or split a pair.
        QApplication::clipboard()->setText(grin.repeated(box->typingLimit() + 1));
        box->paste();
        QVERIFY2(box->text() == grin.repeated(box->typingLimit()),
                 qPrintable(box->objectName() + QStringLiteral(" kept ") +
                            QString::number(box->text().size()) + QStringLiteral(" units")));
        box->write(QString());
    }
    // Without any field the loop checks nothing, and the test would pass without having tested
    // anything.
    QVERIFY2(!fields.isEmpty(), "no typing-limited field found");
}

void VerifyTabbingOntoShowsTheFocus(QWidget *before, QWidget *control) {
    const QString kept = QApplication::style()->name();
    for (const QString &style : QStyleFactory::keys()) {
        QApplication::setStyle(style);
        VerifyTabbingOntoShowsTheFocusInThisStyle(before, control);
        // The check returns only from its own function when it fails. Leaving the loop by break,
        // not return, still reaches the line that restores the style for later tests.
        if (QTest::currentTestFailed()) {
            break;
        }
    }
    QApplication::setStyle(kept);
}

QStringList CaptionsThatDoNotFit(const QWidget *window) {
    QStringList misfits;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A wrapped label may use several lines, so the width of its text on one line says nothing
        // about its fit.
        if (label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        // A label with a buddy shows its access key underlined, without "&".
        const QString text = label->buddy() != nullptr
                                 ? QString(label->text()).remove(QLatin1Char('&'))
                                 : label->text();
        const QFontMetrics metrics(label->font());
        if (metrics.horizontalAdvance(text) > label->width() ||
            metrics.height() > label->height()) {
            misfits << label->objectName() + QStringLiteral(": ") + label->text();
        }
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // A button that shows its icon alone shows no caption to clip.
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            continue;
        }
        const QFontMetrics metrics(button->font());
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        // Large symbols such as "+" and "-" fit by their ink, not their line.
        if (metrics.horizontalAdvance(text) + IndicatorRoom(button) > button->width() ||
            metrics.tightBoundingRect(text).height() > button->height()) {
            misfits << button->objectName() + QStringLiteral(": ") + text;
        }
    }
    return misfits;
}

void VerifyCaptionsFit(const QWidget *window) {
    const QStringList misfits = CaptionsThatDoNotFit(window);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral(", "))));
}

void VerifyTextsFitTheirFields(const QList<QPair<const QLineEdit *, QString>> &widest) {
    for (const auto &[box, text] : widest) {
        QStyleOptionFrame option;
        option.initFrom(box);
        // initFrom() does not set the frame width, and with 0 the style would not take the frame
        // off the contents.
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        // The text runs up to the first button the field shows at its end.
        int right = contents.x() + contents.width();
        for (const QToolButton *button :
             box->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (button->isVisibleTo(box)) {
                right = std::min(right, button->x());
            }
        }
        // With contents from 2 to 98 and a visible button at 80, the text ends at 80 and has 80 -
        // 2 - 4 = 74 pixels.
        const int room = right - contents.x() - 2 * 2; // the line edit's own margin on each side
        QVERIFY2(QFontMetrics(box->font()).horizontalAdvance(text) <= room,
                 qPrintable(box->objectName() + QStringLiteral(": ") + text));
    }
}

void AddPlaceColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
}

void AddPlaceRow(const char *name, int left, int top, int width, int height) {
    // The name serves both as the row's label and as the object name by which the control is
    // found.
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
}

void VerifyPlaceRow(const QWidget *window) {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // The geometry is relative to the control's parent, so for a control inside a container the
    // row gives its place in that container.
    QCOMPARE(control->geometry(), ToPixels({twips.x(), twips.y(), twips.width(), twips.height()}));
}

void SaveScreenshot(QWidget *window, const QString &name) {
    const QString folder = qEnvironmentVariable("HOURVANE_SCREENSHOT_DIR");
    // Screenshots are taken only when the variable names a folder; an ordinary run writes nothing.
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace hourvane::testing
