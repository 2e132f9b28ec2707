#include "programinfo.h"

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

// The first release, fixed so that every build of a version looks the same.
QString programReleaseDate()
{
    return QStringLiteral("15. Dezember 2026");
}
