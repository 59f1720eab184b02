#include "app/common/file_dialogs.h"

#include <QFileDialog>

namespace hourvane {
namespace {

QString TextFiles() {
    return QStringLiteral("Text files (*.txt);;All files (*)");
}

class QtFileDialogs final : public FileDialogs {
public:
    QString fileToOpen(QWidget *parent, const QString &title, const QString &folder) override {
        return QFileDialog::getOpenFileName(parent, title, folder, TextFiles());
    }

    QString fileToSave(QWidget *parent, const QString &title, const QString &folder) override {
        QFileDialog dialog(parent, title, folder, TextFiles());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets ".txt" before the dialog asks
        // whether to replace a file of that name.
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace

FileDialogs &SystemFileDialogs() {
    // Holds no state: each call opens a dialog of its own.
    static QtFileDialogs dialogs;
    return dialogs;
}

} // namespace hourvane
