// SPDX-License-Identifier: MIT
#include "steps.h"

namespace square {

// De la Loubère's stepping method: 1 in the middle of the top row, then each
// number one up and one to the right of the last, wrapping over the edges;
// where that cell is taken, the number goes directly below the last instead.
// The path takes a cell after every N numbers, and only then, so no array is
// needed to know that it is taken.
void ConstructionSteps::UngeradeFuellen(Step &step)
{
    const int N = m_order;
    const auto k = int(m_index + 1);
    step.region = {1, 1, N, N};
    if (k == 1) {
        m_x = N / 2 + 1;
        m_y = 1;
        step.move = Move::Start;
    } else if ((k - 1) % N == 0) {
        step.move = Move::Down;
        m_y = m_y == N ? 1 : m_y + 1;
    } else {
        const bool overTop = m_y == 1;
        const bool overRight = m_x == N;
        step.move = overTop ? Move::OverTop : overRight ? Move::OverRight : Move::UpRight;
        m_y = overTop ? N : m_y - 1;
        m_x = overRight ? 1 : m_x + 1;
    }
    step.cells[0] = {m_x, m_y, k};
}

} // namespace square
