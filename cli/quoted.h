// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Every byte that is not printable escaped (\0, \x1b), so that a message is
// whole and no escape sequence reaches the terminal.
inline std::string escaped(std::string_view text)
{
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            result.append("\\0");
        } else if (byte < 0x20 || byte == 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            result.append(code);
        } else {
            result.push_back(c);
        }
    }
    return result;
}

// A text from the user in quotes for a message, shortened where it is long
// so that a line of the message stays a line.
inline std::string quoted(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::string result(1, '\'');
    if (text.size() <= longest) {
        result.append(escaped(text));
    } else {
        result.append(escaped(text.substr(0, longest - 10)));
        result.append("...");
        result.append(escaped(text.substr(text.size() - 7)));
    }
    result.push_back('\'');
    return result;
}
