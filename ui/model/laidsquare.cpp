// SPDX-License-Identifier: MIT
#include "laidsquare.h"

#include <construct.h>
#include <judge.h>
#include <order.h>
#include <puzzle.h>

#include <QHash>

#include <algorithm>

LaidSquare LaidSquare::empty(int N)
{
    LaidSquare square;
    square.order = N;
    square.cells.resize(std::size_t(N) * std::size_t(N));
    return square;
}

LaidSquare LaidSquare::constructed(int N)
{
    const square::T2DArray array = square::constructSquare(N);
    LaidSquare square = empty(N);
    for (int row = 1; row <= N; ++row) {
        for (int column = 1; column <= N; ++column)
            square.at(column, row) = array.at(column, row);
    }
    return square;
}

LaidSquare LaidSquare::puzzle(int N, int blanks, square::PuzzleLevel level, std::uint64_t seed)
{
    const square::Puzzle made = square::makePuzzle(N, blanks, level, seed);
    LaidSquare square = empty(N);
    for (std::size_t i = 0; i < made.cells.size(); ++i) {
        if (made.cells[i] != 0)
            square.cells[i] = made.cells[i];
        square.givens.push_back(made.cells[i] != 0);
        square.solution.push_back(made.solution[i]);
    }
    square.making = Making{level, seed, blanks};
    return square;
}

bool LaidSquare::isComplete() const
{
    return std::all_of(cells.begin(), cells.end(), [](const auto &cell) { return cell.has_value(); });
}

int LaidSquare::blankCount() const
{
    return int(std::count(cells.begin(), cells.end(), std::nullopt));
}

namespace {

using Tone = LaidSquareCheck::Tone;

QString number(square::Int128 value)
{
    return QString::fromStdString(square::decimal(value));
}

// Adds up the cells `cellOf(0..N−1)` gives.
template<typename CellOf>
LaidSquareCheck::Line lineOf(int N, std::int64_t constant, CellOf cellOf)
{
    LaidSquareCheck::Line line;
    bool full = true;
    for (int i = 0; i < N; ++i) {
        if (const std::optional<std::int64_t> cell = cellOf(i)) {
            line.sum = line.sum.value_or(0) + square::Int128(*cell);
        } else {
            full = false;
        }
    }
    if (line.sum) {
        if (full)
            line.tone = *line.sum == square::Int128(constant) ? Tone::Right : Tone::Wrong;
        else if (*line.sum >= constant)
            line.tone = Tone::Wrong;
    }
    return line;
}

QString properties(const square::Judgement &judgement)
{
    if (judgement.pandiagonal && judgement.associative)
        return QStringLiteral("Dazu pandiagonal und assoziativ.");
    if (judgement.pandiagonal)
        return QStringLiteral("Dazu pandiagonal, nicht assoziativ.");
    if (judgement.associative)
        return QStringLiteral("Dazu assoziativ, nicht pandiagonal.");
    return QStringLiteral("Weder pandiagonal noch assoziativ.");
}

QString verdictOf(const LaidSquare &laid, const LaidSquareCheck &check)
{
    const int N = laid.order;
    const QString constant = QString::number(check.magicConstant);
    const QString range = QStringLiteral("1 bis %1").arg(N * N);
    const auto blanks = std::count(laid.cells.begin(), laid.cells.end(), std::nullopt);
    if (blanks == std::ptrdiff_t(laid.cells.size()))
        return QStringLiteral("Leer: trage die Zahlen %1 ein; jede Zeile, Spalte und Diagonale soll %2 ergeben.")
            .arg(range, constant);
    if (blanks > 0)
        return (blanks == 1 ? QStringLiteral("Noch ein Feld frei") : QStringLiteral("Noch %1 Felder frei").arg(blanks))
               + QStringLiteral("; jede Zeile, Spalte und Diagonale soll %1 ergeben.").arg(constant);

    const auto missed = [&](const QString &line, const LaidSquareCheck::Line &sums) {
        return QStringLiteral("Nicht magisch: %1 ergibt %2, nicht %3.").arg(line, number(*sums.sum), constant);
    };
    for (int i = 0; i < N; ++i) {
        if (check.rows[i].tone != Tone::Right)
            return missed(QStringLiteral("Zeile %1").arg(i + 1), check.rows[i]);
    }
    for (int i = 0; i < N; ++i) {
        if (check.columns[i].tone != Tone::Right)
            return missed(QStringLiteral("Spalte %1").arg(i + 1), check.columns[i]);
    }
    if (check.diagonal.tone != Tone::Right)
        return missed(QStringLiteral("die Diagonale von links oben"), check.diagonal);
    if (check.antiDiagonal.tone != Tone::Right)
        return missed(QStringLiteral("die Diagonale von rechts oben"), check.antiDiagonal);

    square::SquareJudge judge(N);
    std::vector<std::int64_t> row(std::size_t(N), 0);
    for (int y = 1; y <= N; ++y) {
        for (int x = 1; x <= N; ++x)
            row[std::size_t(x - 1)] = *laid.at(x, y);
        judge.addRow(row);
    }
    const square::Judgement judgement = judge.judgement();
    if (!judgement.normal)
        return QStringLiteral("Alle Summen sind %1, aber nicht jede Zahl von %2 steht genau einmal darin.")
            .arg(constant, range);
    return QStringLiteral("Magisch: jede Zeile, Spalte und Diagonale ergibt %1. ").arg(constant) + properties(judgement);
}

} // namespace

LaidSquareCheck checkLaidSquare(const LaidSquare &laid)
{
    const int N = laid.order;
    LaidSquareCheck check;
    check.magicConstant = square::magicConstant(N);
    const std::int64_t constant = check.magicConstant;
    for (int i = 1; i <= N; ++i) {
        check.rows.push_back(lineOf(N, constant, [&](int x) { return laid.at(x + 1, i); }));
        check.columns.push_back(lineOf(N, constant, [&](int y) { return laid.at(i, y + 1); }));
    }
    check.diagonal = lineOf(N, constant, [&](int i) { return laid.at(i + 1, i + 1); });
    check.antiDiagonal = lineOf(N, constant, [&](int i) { return laid.at(N - i, i + 1); });

    QHash<std::int64_t, int> seen;
    for (const auto &cell : laid.cells) {
        if (cell)
            ++seen[*cell];
    }
    const std::int64_t largest = std::int64_t(N) * N;
    check.cellProblems.resize(laid.cells.size());
    for (std::size_t i = 0; i < laid.cells.size(); ++i) {
        const auto &cell = laid.cells[i];
        if (!cell)
            continue;
        if (*cell < 1 || *cell > largest)
            check.cellProblems[i] = QStringLiteral("nicht zwischen 1 und %1").arg(largest);
        else if (seen.value(*cell) > 1)
            check.cellProblems[i] = QStringLiteral("steht mehrmals");
    }
    check.verdict = verdictOf(laid, check);
    return check;
}
