// SPDX-License-Identifier: MIT
#include "steps.h"

namespace square {

// De la Loubère's stepping method: 1 in the middle of the top row, then each
// number one up and one to the right of the last, wrapping over the edges;
// where that cell is taken, the number goes directly below the last instead.
// The path runs N numbers along a broken diagonal and then meets the cell of
// the first of them: so a cell is taken after every N numbers, and only then,
// and no array is needed to know it.
void ConstructionSteps::UngeradeFuellen(Step &step)
{
    const int N = m_order;
    const auto k = int(m_index + 1);
    step.region = {1, 1, N, N};
    if (k == 1) {
        m_x = N / 2 + 1;
        m_y = 1;
        step.move = Move::Start;
        step.cells[0] = {m_x, m_y, k};
        return;
    }
    step.previous = {m_x, m_y, k - 1};
    step.aimOverTop = m_y == 1;
    step.aimOverRight = m_x == N;
    step.aim = {step.aimOverRight ? 1 : m_x + 1, step.aimOverTop ? N : m_y - 1, 0};
    if ((k - 1) % N == 0) {
        step.move = Move::Down;
        step.aim.number = k - N;
        m_y = m_y == N ? 1 : m_y + 1;
    } else {
        step.move = step.aimOverTop ? Move::OverTop : step.aimOverRight ? Move::OverRight : Move::UpRight;
        m_x = step.aim.column;
        m_y = step.aim.row;
    }
    step.cells[0] = {m_x, m_y, k};
}

} // namespace square
