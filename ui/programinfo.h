// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

// The program's title, as the info window and the error box show it.
QString programTitle();
QString programVersion();
QString programAuthor();
QString programReleaseDate();

// The program's icon: the 32 × 32 window icon as drawn, and at every other
// size rendered from its scalable source, so that it stays sharp on dense screens.
QIcon programIcon();
