// SPDX-License-Identifier: MIT
#include "int128.h"

#include <algorithm>

namespace square {

std::string decimal(Int128 value)
{
    __extension__ typedef unsigned __int128 Magnitude;
    Magnitude rest = value < 0 ? Magnitude(0) - Magnitude(value) : Magnitude(value);
    std::string digits;
    do {
        digits.push_back(char('0' + int(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        digits.push_back('-');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace square
