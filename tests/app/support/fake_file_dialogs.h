#pragma once

#include "app/common/file_dialogs.h"

#include <QStringList>

namespace hourvane::testing {

// Stands in for the file dialogs: answers with the file a test names (empty
// for a cancelled dialog) at once, and records the titles asked with.
class FakeFileDialogs final : public FileDialogs {
public:
    QString fileToOpen(QWidget *, const QString &title) override {
        asked << title;
        return toOpen;
    }
    QString fileToSave(QWidget *, const QString &title) override {
        asked << title;
        return toSave;
    }

    QString toOpen;
    QString toSave;
    QStringList asked;
};

} // namespace hourvane::testing
