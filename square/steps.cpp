// SPDX-License-Identifier: MIT
#include "steps.h"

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
        return n * n + n * n / 4;
    case Method::Bordering:
        return (n - 2) * (n - 2) * 5 / 4 + 4 + (2 * n - 4);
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
        UngeradeFuellen(step);
        break;
    case Method::Complements:
        DurchVierFuellen(step, m_order, 0, 0);
        break;
    case Method::Bordering:
        DurchSonst(step);
        break;
    }
    ++m_index;
    return true;
}

} // namespace square
