#pragma once

#include <QString>

class QWidget;

namespace hourvane {

// Where a window asks the user which file to open or save, so that tests
// name a file instead of answering a modal dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The file chosen to be read, the dialog opened in `folder`; empty when
    // the user cancelled.
    virtual QString fileToOpen(QWidget *parent, const QString &title, const QString &folder) = 0;
    // The file chosen to be written, the dialog opened in `folder`; empty
    // when the user cancelled.
    virtual QString fileToSave(QWidget *parent, const QString &title, const QString &folder) = 0;
};

// The system's file dialogs, for text files. They hold no state.
FileDialogs &SystemFileDialogs();

} // namespace hourvane
