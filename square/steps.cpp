// SPDX-License-Identifier: MIT
#include "steps.h"

#include "errors.h"
#include "methods.h"
#include "order.h"

namespace square {

std::string_view moveName(Move move)
{
    switch (move) {
    case Move::Start:
        return "start";
    case Move::UpRight:
        return "up-right";
    case Move::OverTop:
        return "over-top";
    case Move::OverRight:
        return "over-right";
    case Move::Down:
        return "down";
    case Move::Reading:
        return "reading";
    case Move::Complement:
        return "complement";
    case Move::Corner:
        return "corner";
    case Move::Frame:
        return "frame";
    }
    return {};
}

ConstructionSteps::ConstructionSteps(int N) : m_order(N)
{
    checkOrder(N);
    if (N == 0 || N == 2)
        throw RangeCheckError(); // no magic square to build
    if (methodFor(N) == Method::Bordering)
        m_directions = directionString((N - 2) / 4);
}

std::int64_t ConstructionSteps::count() const
{
    const auto n = std::int64_t(m_order);
    switch (methodFor(m_order)) {
    case Method::Stepping:
        return n * n;
    case Method::Complements:
        return n * n + n * n / 2;
    case Method::Bordering:
        return (n - 2) * (n - 2) * 3 / 2 + 4 + (2 * n - 4);
    }
    return 0;
}

bool ConstructionSteps::next(Step &step)
{
    if (m_index == count())
        return false;
    step = Step();
    switch (methodFor(m_order)) {
    case Method::Stepping:
        nextOdd(step);
        break;
    case Method::Complements:
        nextDoublyEven(step, m_order, 0, 0);
        break;
    case Method::Bordering:
        nextBordered(step);
        break;
    }
    ++m_index;
    return true;
}

// De la Loubère's path: after every N numbers the cell up and to the right
// is one the path has filled, so no array is needed to know it is taken.
void ConstructionSteps::nextOdd(Step &step)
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

// Reading order first, then the complements block by block: the corners
// from the top left in reading order, then the central block. `offset` and
// `raise` place an inner square inside a frame.
void ConstructionSteps::nextDoublyEven(Step &step, int order, int offset, int raise) const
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

// The inner square of order N − 2 raised by 2N − 2, the four corners, then
// each frame number j with its complement by the letter D[j]: O puts j on
// the top side, U on the bottom, L on the left, R on the right, and the
// complement opposite. The sides fill from their second cell on.
void ConstructionSteps::nextBordered(Step &step)
{
    const int N = m_order;
    const int c = N - 2;
    const std::int64_t innerSteps = std::int64_t(c) * c * 3 / 2;
    const int s = N * N + 1;
    if (m_index < innerSteps) {
        nextDoublyEven(step, c, 1, 2 * N - 2);
        step.inner = true;
        return;
    }
    const auto frameIndex = int(m_index - innerSteps);
    if (frameIndex < 4) {
        const CellWrite corners[] = {{1, 1, 1}, {N, 1, 2}, {1, N, s - 2}, {N, N, s - 1}};
        step.move = Move::Corner;
        step.cells[0] = corners[frameIndex];
        step.region = {step.cells[0].column, step.cells[0].row, step.cells[0].column, step.cells[0].row};
        return;
    }
    const int j = frameIndex - 4 + 3;
    const int g = s - j;
    step.move = Move::Frame;
    step.cellCount = 2;
    step.letter = m_directions.at(std::size_t(j) - 1);
    step.side = frameSide(step.letter);
    step.letterIndex = j;
    switch (step.side) {
    case FrameSide::Top:
        step.cells[0] = {m_nextColumn, 1, j};
        step.cells[1] = {m_nextColumn++, N, g};
        step.region = {1, 1, N, 1};
        break;
    case FrameSide::Bottom:
        step.cells[0] = {m_nextColumn, N, j};
        step.cells[1] = {m_nextColumn++, 1, g};
        step.region = {1, N, N, N};
        break;
    case FrameSide::Left:
        step.cells[0] = {1, m_nextRow, j};
        step.cells[1] = {N, m_nextRow++, g};
        step.region = {1, 1, 1, N};
        break;
    case FrameSide::Right:
        step.cells[0] = {N, m_nextRow, j};
        step.cells[1] = {1, m_nextRow++, g};
        step.region = {N, 1, N, N};
        break;
    }
}

} // namespace square
