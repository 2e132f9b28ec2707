// SPDX-License-Identifier: MIT
#include "programinfo.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

QString programTitle()
{
    return QStringLiteral("Magische Quadrate");
}

QString programVersion()
{
    return QStringLiteral(QUORB_VERSION);
}

QString programAuthor()
{
    return QStringLiteral("Quorb-Team");
}

// The release of this version, not the day of the build, so that every
// build of a version looks the same.
QString programReleaseDate()
{
    const QDate date = QDate::fromString(QStringLiteral(QUORB_RELEASE_DATE), Qt::ISODate);
    return QLocale(QLocale::German).toString(date, QStringLiteral("d. MMMM yyyy"));
}

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/quorb.xpm"));
    for (const QFileInfo &rendered : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(rendered.filePath());
    return icon;
}
