// SPDX-License-Identifier: MIT
#include "errors.h"

#include <utility>

namespace square {

namespace {

std::string statement(Error::Kind kind, const std::string &text)
{
    switch (kind) {
    case Error::Kind::RangeCheck:
        return "range check failed";
    case Error::Kind::IntegerOverflow:
        return "integer overflow";
    case Error::Kind::Conversion:
        break;
    }
    return "'" + text + "' is not an integer";
}

} // namespace

Error::Error(Kind kind, std::string text) : m_kind(kind), m_text(std::move(text)), m_what(statement(kind, m_text)) {}

} // namespace square
