// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace square {

// Which cells of a square of order N a puzzle leaves blank: exactly `blanks`
// of the N² cells (0..N², else RangeCheckError), in reading order
// (index (row − 1)·N + column − 1), drawn from `seed` alone. The same order,
// count and seed give the same cells on every machine and with every
// compiler, so that a printed worksheet can be made again from its seed.
std::vector<bool> chooseBlanks(int N, int blanks, std::uint64_t seed);

} // namespace square
