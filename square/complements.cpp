// SPDX-License-Identifier: MIT
#include "steps.h"

namespace square {

// Orders divisible by four: 1..N² in reading order, then every cell of the
// four a × a corner blocks and of the central 2a × 2a block (a = N/4) takes
// the complement N² + 1 − x of its number, which is the number its point
// reflection about the centre held. Block by block: the corners from the
// top left in reading order, then the central block. `offset` and `raise`
// place the square inside a frame as the bordering method's inner square.
void ConstructionSteps::DurchVierFuellen(Step &step, int order, int offset, int raise) const
{
    const int N = order;
    const std::int64_t cells = std::int64_t(N) * N;
    const std::int64_t index = m_index;
    int x = 0;
    int y = 0;
    if (index < cells) {
        step.move = Move::Reading;
        y = int(index / N) + 1;
        x = int(index % N) + 1;
        step.region = {1, 1, N, N};
    } else {
        step.move = Move::Complement;
        const int a = N / 4;
        const int cornerCells = a * a;
        auto within = int(index - cells);
        const Region blocks[] = {{1, 1, a, a}, {3 * a + 1, 1, N, a}, {1, 3 * a + 1, a, N}, {3 * a + 1, 3 * a + 1, N, N}};
        Region block{a + 1, a + 1, 3 * a, 3 * a};
        for (const Region &corner : blocks) {
            if (within < cornerCells) {
                block = corner;
                break;
            }
            within -= cornerCells;
        }
        const int width = block.right - block.left + 1;
        x = block.left + within % width;
        y = block.top + within / width;
        step.region = block;
    }
    const int reading = (y - 1) * N + x;
    const int number = step.move == Move::Reading ? reading : N * N + 1 - reading;
    step.cells[0] = {x + offset, y + offset, number + raise};
    step.region = {step.region.left + offset, step.region.top + offset, step.region.right + offset,
                   step.region.bottom + offset};
}

} // namespace square
