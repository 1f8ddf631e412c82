#include "common/NoReadPermission.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The user id of "nobody" on the systems the tests run on.
constexpr uid_t Nobody = 65534;

} // namespace

TNoReadPermission::TNoReadPermission(const QString& fileName) : FFileName(fileName)
{
    if (!QFile::setPermissions(FFileName, {}))
        return;
    if (geteuid() == 0) {
        // The process keeps root's group, so the group's permission counts
        // as well as the others'.
        const QFileDevice::Permissions lookUp = QFileDevice::ExeGroup | QFileDevice::ExeOther;
        for (QDir folder = QFileInfo(fileName).absoluteDir();; ) {
            const QFileDevice::Permissions had = QFile::permissions(folder.path());
            if ((had & lookUp) != lookUp) {
                if (!QFile::setPermissions(folder.path(), had | lookUp))
                    return;
                FOpened.append({folder.path(), had});
            }
            if (!folder.cdUp())
                break;
        }
        if (seteuid(Nobody) != 0)
            return;
        FAsNobody = true;
    }
    FHolds = true;
}

TNoReadPermission::~TNoReadPermission()
{
    if (FAsNobody && seteuid(0) != 0)
        return;
    for (const TFolder& folder : FOpened)
        QFile::setPermissions(folder.Path, folder.Permissions);
    QFile::setPermissions(FFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
