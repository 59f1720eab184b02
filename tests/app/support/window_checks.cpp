/*
 * Walks the controls below a window and fails the running test when one breaks a rule on pasting,
 * focus, caption size or place. The QVERIFY2 and QCOMPARE macros return only from the helper they
 * stand in, so the calling test function runs on after a failure. For the place table, the columns
 * must be added before the first row, and the check fetches them by the same names.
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
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QtTest>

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
    // Other buttons have no indicator, so their text may take the full width.
    return 0;
}

} // namespace

void VerifyPastingKeepsWholeCharacters(const QWidget *window) {
    const QString grin = QStringLiteral("\U0001F600");
    int fields = 0;
    for (TextBox *box : window->findChildren<TextBox *>()) {
        // A limit of 0 counts as no limit here.
        if (box->typingLimit() == 0 || box->isReadOnly()) {
            continue;
        }
        ++fields;
        box->write(QString());
        // With a limit of 3, four emoji (eight UTF-16 units) go in and three (six units) must
        // remain. A field that counted units would stop after one and a half.
        QApplication::clipboard()->setText(grin.repeated(box->typingLimit() + 1));
        box->paste();
        QVERIFY2(box->text() == grin.repeated(box->typingLimit()),
                 qPrintable(box->objectName() + QStringLiteral(" kept ") +
                            QString::number(box->text().size()) + QStringLiteral(" units")));
        box->write(QString());
    }
    // Without this, a window with no such field would pass unchecked.
    QVERIFY2(fields > 0, "no typing-limited field found");
}

void VerifyTabbingOntoShowsTheFocus(QWidget *before, QWidget *control) {
    before->setFocus();
    // Taken after the focus went to the other control; a picture of the control already focused
    // would match the later one.
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY2(control->hasFocus(), qPrintable(control->objectName() + " took no focus"));
    QVERIFY2(control->grab().toImage() != unfocused,
             qPrintable(control->objectName() + " shows no focus"));
}

QStringList CaptionsThatDoNotFit(const QWidget *window) {
    QStringList misfits;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A wrapped label spreads over several lines, so the width of its text on one line says
        // nothing about the fit.
        if (label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        if (metrics.horizontalAdvance(label->text()) > label->width() ||
            metrics.height() > label->height()) {
            misfits << label->objectName() + QStringLiteral(": ") + label->text();
        }
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QFontMetrics metrics(button->font());
        // The ampersand marks the shortcut letter and is not drawn, so it must not add to the
        // width.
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

void AddPlaceColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
}

void AddPlaceRow(const char *name, int left, int top, int width, int height) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
}

void VerifyPlaceRow(const QWidget *window) {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // The expected place goes through ToPixels, so both sides are whole pixels, relative to the
    // control's parent.
    QCOMPARE(control->geometry(), ToPixels({twips.x(), twips.y(), twips.width(), twips.height()}));
}

void SaveScreenshot(QWidget *window, const QString &name) {
    // Unset or empty, the variable turns screenshots off, and the test goes on without writing.
    const QString folder = qEnvironmentVariable("HOURVANE_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace hourvane::testing
