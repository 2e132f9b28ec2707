// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace square {

// Strict decimal text to integer: an optional sign followed by digits and
// nothing else, within 32 bits.
std::optional<int> parseInt(std::string_view text);

// As parseInt, but a text that does not convert raises ConversionError.
int StrToInt(std::string_view text);

} // namespace square
