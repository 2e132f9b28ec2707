#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Format { Text, Csv, Json };

struct Arguments
{
    int order = 0;
    Format format = Format::Text;
    bool check = false;
    bool help = false;
};

// Thrown with one line that names the problem and what would be right.
class UsageError : public std::exception
{
public:
    explicit UsageError(std::string message) : m_message(std::move(message)) {}
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// The arguments after the program's name.
Arguments parseArguments(std::span<const std::string_view> arguments);

extern const char usageText[];
