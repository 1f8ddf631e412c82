#include "common/NoReadPermission.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The user id of "nobody" on the systems the tests run on.
constexpr uid_t Nobody = 65534;

} // namespace

TNoReadPermission::TNoReadPermission(const QString& fileName)
    : FFileName(fileName), FFolder(QFileInfo(fileName).absolutePath())
{
    if (!QFile::setPermissions(FFileName, {}))
        return;
    if (geteuid() == 0) {
        // The group's too: the process keeps root's group.
        const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (!QFile::setPermissions(FFolder, open) || seteuid(Nobody) != 0)
            return;
        FAsNobody = true;
    }
    FHolds = true;
}

TNoReadPermission::~TNoReadPermission()
{
    if (FAsNobody && seteuid(0) == 0)
        QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(FFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
