// SPDX-License-Identifier: MIT
#pragma once

#include "laidsquare.h"

class QWidget;
class StringGrid;

// Asks where and in which format to save the square, then saves it; a
// failure is shown in the error box.
void saveSquareAs(QWidget *parent, const LaidSquare &square, const StringGrid &grid);

// Qt's print preview of the square's worksheet, from which its print dialog opens.
void printSquare(QWidget *parent, const LaidSquare &square);
