#pragma once

#include <string_view>

namespace square {

// Strict decimal text to integer: an optional sign followed by digits and
// nothing else, within 32 bits. Anything else raises ConversionError.
int StrToInt(std::string_view text);

} // namespace square
