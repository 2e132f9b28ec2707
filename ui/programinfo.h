// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's title, as the info window and the error box show it.
QString programTitle();
QString programVersion();
QString programAuthor();
QString programReleaseDate();
