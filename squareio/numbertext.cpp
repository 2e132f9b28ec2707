// SPDX-License-Identifier: MIT
#include "numbertext.h"

#include "inputerror.h"
#include "quoted.h"

#include <conversion.h>

#include <string>

std::int64_t parseNumberText(std::string_view text, std::int64_t line, std::size_t number, JsonNumber json)
{
    // Only a refusal names the place: JSON's every number comes through here.
    const auto place = [line, number] {
        return "line " + std::to_string(line) + ", number " + std::to_string(number) + ": ";
    };
    const square::Decimal<std::int64_t> read = square::parseDecimal<std::int64_t>(text);
    if (text.size() > longestNumberText) {
        if (read.problem != square::DecimalProblem::NotANumber)
            throw InputError(place() + quotedStart(text, longestNumberText) + " is too long for a 64-bit integer");
        throw InputError(place() + quotedStart(text, longestNumberText) + " is not a number");
    }
    switch (read.problem) {
    case square::DecimalProblem::None:
        break;
    case square::DecimalProblem::OutOfRange:
        throw InputError(place() + quoted(text) + " is out of range: numbers are 64-bit integers");
    case square::DecimalProblem::NotANumber:
        if (json == JsonNumber::Allowed)
            throw InputError(place() + quoted(text) + " is not an integer");
        throw InputError(place() + quoted(text) + " is not a number");
    }
    return read.value;
}
