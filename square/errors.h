// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace square {

// Every failure the program reports carries its own German message; the
// windows show what() as it stands, the command-line tool prints it.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class RangeCheckError : public Error
{
public:
    RangeCheckError() : Error("Fehler bei Bereichsprüfung") {}
};

class IntegerOverflowError : public Error
{
public:
    IntegerOverflowError() : Error("Integerüberlauf") {}
};

class ConversionError : public Error
{
public:
    explicit ConversionError(const std::string &text)
        : Error("'" + text + "' ist kein gültiger Integerwert")
    {
    }
};

} // namespace square
