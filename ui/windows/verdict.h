// SPDX-License-Identifier: MIT
#pragma once

#include "laidsquare.h"

#include <QPoint>
#include <QString>

#include <optional>

// "Selbst legen" in words: the one line that says what is still wrong with
// a laid square or, once it is magic, what else it is.
QString verdictText(const LaidSquare &laid, const LaidSquareCheck &check);

// What a screen reader hears of a cell's problem; empty for none.
QString cellProblemText(LaidSquareCheck::CellProblem problem, int order);

// The blank the deductions can fill next, and why, for "Tipp".
struct Tip
{
    QString text;
    std::optional<QPoint> cell; // column and row, from 1
};
Tip tipFor(const LaidSquare &laid);
