/*
 * Puts the main window on screen, active and ready for input, and takes it down with the windows
 * opened from it.
 */
#include "support/shown_main.h"

#include "app/widgets/text_box.h"

#include <QApplication>
#include <QtTest>

namespace hourvane::testing {

ShownMain::ShownMain()
    : main_(new MainWindow({messages, windows_})) {
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QApplication::setActiveWindow(main_);
    if (!QTest::qWaitForWindowActive(main_)) {
        qFatal("the main window did not become active");
    }
}

ShownMain::~ShownMain() {
    QApplication::closeAllWindows();
    QTest::qWait(0);
    // The QPointer is null if closing has already deleted the window, so nothing is deleted twice.
    delete main_;
}

void TypeInto(TextBox *box, const QString &text) {
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, text);
}

QStringList TextsOf(std::initializer_list<const TextBox *> boxes) {
    QStringList texts;
    for (const TextBox *box : boxes) {
        texts << box->text();
    }
    return texts;
}

} // namespace hourvane::testing
