#pragma once

#include "app/common/file_dialogs.h"

#include <QStringList>

namespace hourvane::testing {

// Stands in for the file dialogs: answers with the file a test names (empty
// for a cancelled dialog) at once, and records the titles asked with and the
// folders the dialogs would have opened in.
class FakeFileDialogs final : public FileDialogs {
public:
    QString fileToOpen(QWidget *, const QString &title, const QString &folder) override {
        asked << title;
        startedIn << folder;
        return toOpen;
    }
    QString fileToSave(QWidget *, const QString &title, const QString &folder) override {
        asked << title;
        startedIn << folder;
        return toSave;
    }

    QString toOpen;
    QString toSave;
    QStringList asked;
    QStringList startedIn;
};

} // namespace hourvane::testing
