// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

enum class Format { Text, Csv, Json };
enum class Mode { Square, Check, Steps, Verify, Help, Version };

struct Arguments
{
    Mode mode = Mode::Square;
    int order = 0;                // Square, Check and Steps
    std::string verifyPath;       // Verify: a file, or - for standard input
    Format format = Format::Text;
};

// Thrown with one line that names the problem and what would be right.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name.
Arguments parseArguments(std::span<const std::string_view> arguments);

std::string usageText();
