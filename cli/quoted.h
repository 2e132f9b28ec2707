// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// A text from the user in quotes for a message, shortened where it is long
// so that a line of the message stays a line.
inline std::string quoted(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::string result(1, '\'');
    if (text.size() <= longest) {
        result.append(text);
    } else {
        result.append(text.substr(0, longest - 10));
        result.append("...");
        result.append(text.substr(text.size() - 7));
    }
    result.push_back('\'');
    return result;
}
