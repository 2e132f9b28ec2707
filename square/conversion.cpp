// SPDX-License-Identifier: MIT
#include "conversion.h"

#include "errors.h"

#include <charconv>
#include <string>

namespace square {

std::optional<int> parseInt(std::string_view text)
{
    // from_chars takes '-' but not '+', and would stop quietly at trailing junk.
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    if (digits.empty() || (text.starts_with('+') && digits.starts_with('-')))
        return std::nullopt;
    int value = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

int StrToInt(std::string_view text)
{
    if (const auto value = parseInt(text))
        return *value;
    throw ConversionError(std::string(text));
}

} // namespace square
