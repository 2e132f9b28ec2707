// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

// The program's title, as the info window and the error box show it.
QString programTitle();
QString programVersion();
QString programAuthor();
QString programReleaseDate();

// The windows' icon: 32 × 32 as drawn, and 16, 24, 48 and 64 rendered from
// the scalable source, so that it stays sharp on dense screens.
QIcon programIcon();
