// SPDX-License-Identifier: MIT
#include "conversion.h"

#include "errors.h"

#include <string>

namespace square {

std::optional<int> parseInt(std::string_view text)
{
    const Decimal<int> read = parseDecimal<int>(text);
    if (read.problem != DecimalProblem::None)
        return std::nullopt;
    return read.value;
}

int StrToInt(std::string_view text)
{
    if (const auto value = parseInt(text))
        return *value;
    throw ConversionError(std::string(text));
}

} // namespace square
