#pragma once

#include <QString>

// The notations of the add-ons a weapon list names: the turret, the pods and
// the rocket platform, their sizes and what they hold.

QString SplitAddOnContents(QString& Item, bool& Heading);
QString SplitJoinedCount(QString& Item, bool& Heading);
QString TakeSpaceSize(QString& Item);
QString PopUp(QString& Item);
QString PodName(QString& Item, const QString& Size);
