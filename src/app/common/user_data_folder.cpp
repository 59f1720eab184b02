/*
 * Returns Qt's per-user data path; the folder may not exist yet.
 */
#include "app/common/user_data_folder.h"

#include <QStandardPaths>

namespace hourvane {

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace hourvane
