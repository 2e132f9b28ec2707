// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include "inputerror.h"
#include "quoted.h"

#include <charconv>
#include <string>

std::int64_t parseNumberText(std::string_view text, std::int64_t line, std::size_t number, JsonNumber json)
{
    // Only a refusal names the place: JSON's every number comes through here.
    const auto place = [line, number] {
        return "line " + std::to_string(line) + ", number " + std::to_string(number) + ": ";
    };
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    const bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (text.size() > longestNumberText) {
        if (allDigits)
            throw InputError(place() + quotedStart(text, longestNumberText) + " is too long for a 64-bit integer");
        throw InputError(place() + quotedStart(text, longestNumberText) + " is not a number");
    }
    if (!allDigits) {
        if (json == JsonNumber::Allowed)
            throw InputError(place() + quoted(text) + " is not an integer");
        throw InputError(place() + quoted(text) + " is not a number");
    }
    // from_chars takes a minus sign but no plus.
    const std::string_view parsed = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
    if (error == std::errc::result_out_of_range)
        throw InputError(place() + quoted(text) + " is out of range: numbers are 64-bit integers");
    if (error != std::errc() || end != parsed.data() + parsed.size())
        throw InputError(place() + quoted(text) + " is not a number");
    return value;
}
