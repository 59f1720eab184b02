#pragma once

#include <QString>

namespace hourvane {

// The folder the file dialogs open in: the one a file was last opened from
// or saved to, kept so that the next run opens there too; before that, and
// once that folder has gone, the user's Documents folder. Never the working
// folder, which a shortcut on Windows sets to the program's own folder,
// where a user cannot save.
class DialogFolder {
public:
    // Keeps the folder in the file "settings.ini" of `dataFolder`; with no
    // folder given, nowhere.
    explicit DialogFolder(const QString &dataFolder);

    QString start() const;
    // The file was opened or saved: the next dialog opens in its folder.
    void used(const QString &file);

private:
    QString settingsFile_;
};

// The user's Documents folder, as the system names it; the home folder
// where it names none.
QString DocumentsFolder();

} // namespace hourvane
