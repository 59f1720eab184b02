#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace hourvane::testing {

// Every caption of a label, button, option or check box below the widget
// that does not fit its control at the current font, as "name: text".
QStringList CaptionsThatDoNotFit(const QWidget *window);

// Fails the running test, naming every caption that does not fit.
void VerifyCaptionsFit(const QWidget *window);

// A table of control places: addPlaceColumns() in a _data() function, one
// addPlaceRow() a control (its object name and place in twips, relative to
// its container), and verifyPlaceRow() in the test function, which finds the
// row's control below the window and compares its geometry.
void AddPlaceColumns();
void AddPlaceRow(const char *name, int left, int top, int width, int height);
void VerifyPlaceRow(const QWidget *window);

// Pastes one emoji more than each typing-limited field below the window
// takes, and fails the running test where a field keeps anything but its
// limit of whole emoji.
void VerifyPastingKeepsWholeCharacters(const QWidget *window);

// Moves the focus with Tab from the control before onto the control, as a
// keyboard user would, and fails the running test unless the control then
// looks different from how it looked unfocused: it draws a focus frame.
void VerifyTabbingOntoShowsTheFocus(QWidget *before, QWidget *control);

// Writes a picture of the window as it stands into the screenshot folder of
// the build tree, for review.
void SaveScreenshot(QWidget *window, const QString &name);

} // namespace hourvane::testing
