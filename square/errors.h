// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace square {

// What went wrong in the library, as a fact: which check failed and, for a
// conversion, the text. The windows and the tool word it for their users;
// what() is a short English statement for logs.
class Error : public std::exception
{
public:
    enum class Kind { RangeCheck, IntegerOverflow, Conversion };

    explicit Error(Kind kind, std::string text = {});
    Kind kind() const { return m_kind; }
    const std::string &text() const { return m_text; } // Conversion: what did not convert
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    std::string m_text;
    std::string m_what;
};

class RangeCheckError : public Error
{
public:
    RangeCheckError() : Error(Kind::RangeCheck) {}
};

class IntegerOverflowError : public Error
{
public:
    IntegerOverflowError() : Error(Kind::IntegerOverflow) {}
};

class ConversionError : public Error
{
public:
    explicit ConversionError(std::string text) : Error(Kind::Conversion, std::move(text)) {}
};

} // namespace square
