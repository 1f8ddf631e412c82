#pragma once

#include <QFileDevice>
#include <QString>
#include <QVector>

// Makes a file one that the program may not read, for as long as it lives:
// the file loses every permission, and where the tests run as root (whom no
// permission stops) the process acts as the unprivileged user "nobody" until
// the end, so that opening the file fails with the system's own "Permission
// denied". The folders above the file let that user look up names in them.
// Everything comes back at the end.
class TNoReadPermission
{
public:
    explicit TNoReadPermission(const QString& fileName);
    ~TNoReadPermission();

    TNoReadPermission(const TNoReadPermission&) = delete;
    TNoReadPermission& operator=(const TNoReadPermission&) = delete;

    // False when the file or the process could not be changed so.
    bool Holds() const { return FHolds; }

private:
    struct TFolder {
        QString Path;
        QFileDevice::Permissions Permissions;
    };

    QString FFileName;
    // The folders opened for looking up names, with what they had.
    QVector<TFolder> FOpened;
    bool FAsNobody = false;
    bool FHolds = false;
};
