// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// Input that is not a square of integers: one line that names the place
// (line, number) and the problem.
class InputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
