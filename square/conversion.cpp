#include "conversion.h"

#include "errors.h"

#include <charconv>
#include <string>

namespace square {

int StrToInt(std::string_view text)
{
    // from_chars takes '-' but not '+', and would stop quietly at trailing junk.
    std::string_view digits = text;
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    int value = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    const bool signedTwice = text.starts_with('+') && digits.starts_with('-');
    if (digits.empty() || error != std::errc() || stop != end || signedTwice)
        throw ConversionError(std::string(text));
    return value;
}

} // namespace square
