// SPDX-License-Identifier: MIT
#pragma once

#include "laidsquare.h"

class QPagedPaintDevice;

// The square on paper: page one as laid, blanks left empty, with the magic
// constant and, if anything is left to fill in, a line for a name; page two
// the solution, for a puzzle with blanks. The pages carry no numbers but
// the square's and the constant, so that a sheet can be checked by its text.
void printWorksheet(QPagedPaintDevice *device, const LaidSquare &square);
