// SPDX-License-Identifier: MIT
#include "order.h"

#include "checked.h"

namespace square {

void checkOrder(int order)
{
    if (order < 0)
        throw RangeCheckError();
    if (order > largestOrder)
        throw IntegerOverflowError();
}

std::int64_t magicConstant(int order)
{
    checkOrder(order);
    const std::int64_t n = order;
    return checkedAdd(checkedMul(checkedMul(n, n), n), n) / 2;
}

Method methodFor(int order)
{
    if (order % 2 != 0)
        return Method::Stepping;
    if (order % 4 == 0)
        return Method::Complements;
    return Method::Bordering;
}

std::string_view methodName(Method method)
{
    switch (method) {
    case Method::Stepping:
        return "stepping (de la Loubère)";
    case Method::Complements:
        return "complements of corner and central blocks";
    case Method::Bordering:
        return "bordering";
    }
    return {};
}

} // namespace square
