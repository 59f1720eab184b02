#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QLineEdit;

class QWidget;

namespace hourvane::testing {

// Every caption of a label, button, option or check box below the widget
// that does not fit its control at the current font, as "name: text".
QStringList CaptionsThatDoNotFit(const QWidget *window);

// Fails the running test, naming every caption that does not fit.
void VerifyCaptionsFit(const QWidget *window);

// Fails the running test, naming every field whose text, the widest it can
// get, would be clipped by the field's frame and margins, or would run under
// a button the field shows at its end.
void VerifyTextsFitTheirFields(const QList<QPair<const QLineEdit *, QString>> &widest);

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

// A table of texts with control characters and line breaks that the user
// pastes, types (through an input method) or drops into fields:
// AddControlCharacterRows() in a _data() function, VerifyEntryRow() in the
// test function, which puts the row's text into every field below the window
// that the user can type into and that has a typing limit, each empty at
// first, and fails naming every field whose text (what the program reads) is
// not what the row shows, cut to the field's limit.
void AddControlCharacterRows();
void VerifyEntryRow(const QWidget *window);

// Moves the focus with Tab from the control before onto the control, as a
// keyboard user would, and fails the running test unless the control then
// looks different from how it looked unfocused: it draws a focus frame. It
// does so in every style of the Qt at hand (Fusion and Windows, and Windows
// Vista on Windows), each drawing focus its own way, and then gives the
// application its style back.
void VerifyTabbingOntoShowsTheFocus(QWidget *before, QWidget *control);

// Writes a picture of the window as it stands into the screenshot folder of
// the build tree, for review.
void SaveScreenshot(QWidget *window, const QString &name);

} // namespace hourvane::testing
