// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A sign and the twenty digits of the largest 64-bit magnitude: no number's
// text is longer, so a longer one is refused without reading it on.
constexpr std::size_t longestNumberText = 21;

// JSON numbers come checked against JSON's grammar, and may have a fraction
// or an exponent, which makes them no integer; rows of text hold integers only.
enum class JsonNumber { NotAllowed, Allowed };

// The one decimal reader of the tool: an optional sign and digits, as a
// 64-bit integer. Anything else raises InputError, naming the line, the
// number's place in its row and the problem.
std::int64_t parseNumberText(std::string_view text, std::int64_t line, std::size_t number,
                             JsonNumber json = JsonNumber::NotAllowed);
