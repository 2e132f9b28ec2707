// SPDX-License-Identifier: MIT
#pragma once

#include <judge.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>

// Reads a square of integers from a stream and judges it as it goes: rows on
// lines, numbers separated by blanks, tabs, commas or semicolons, LF or CRLF,
// blank lines at the end ignored; or JSON, either an array of rows or an
// object whose "rows" member is one (as quorb-cli writes it). Memory stays
// O(N) plus the judge's bitmap. Raises InputError for input that is not a
// square of integers.
//
// onOrder is told the order as soon as the first row is read, before the
// judge's memory is taken, so that a caller can name it if memory runs out;
// onRow, if given, sees each row once it is known to fit the square. What
// either of them throws ends the reading.
// The reader's own limits on JSON: the longest string or key taken, in bytes
// as they stand in the input, and the deepest nesting. A fuzzing build
// lowers the string's limit, so that short inputs reach it.
#if defined(QUORB_FUZZING_LIMITS)
constexpr std::size_t longestJsonString = 256;
#else
constexpr std::size_t longestJsonString = std::size_t(16) << 20;
#endif
constexpr std::size_t deepestJson = 1000;

using RowObserver = std::function<void(std::span<const std::int64_t>)>;
square::Judgement readAndJudge(std::FILE *input, const std::function<void(std::int64_t)> &onOrder,
                               const RowObserver &onRow = {});
