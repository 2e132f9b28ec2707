// SPDX-License-Identifier: MIT
// Any bytes as a square to judge: the reader and the judge must neither
// crash nor leak, refuse only with InputError, and the verdicts for rows of
// text must agree with magic, normality and associativity recomputed here,
// the plain way. (A wrong "associative: yes" has a chance below N / 2^61.)
#include <inputerror.h>
#include <squarereader.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::int64_t>>;

// Rows of text read the simplest way: lines, separators, whole numbers.
std::optional<Rows> plainRows(std::string_view text)
{
    Rows rows;
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
        std::vector<std::int64_t> row;
        while (!line.empty()) {
            const std::size_t start = line.find_first_not_of(" \t,;\r");
            if (start == std::string_view::npos)
                break;
            line.remove_prefix(start);
            const std::size_t end = std::min(line.find_first_of(" \t,;\r"), line.size());
            std::string_view number = line.substr(0, end);
            line.remove_prefix(end);
            if (number.size() > 1 && number.front() == '+')
                number.remove_prefix(1);
            std::int64_t value = 0;
            const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (error != std::errc() || rest != number.data() + number.size())
                return std::nullopt;
            row.push_back(value);
        }
        if (!row.empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

bool isSquare(const Rows &rows)
{
    return std::all_of(rows.begin(), rows.end(), [&](const auto &row) { return row.size() == rows.size(); });
}

__int128 firstRowSum(const Rows &rows)
{
    __int128 sum = 0;
    for (const std::int64_t value : rows[0])
        sum += value;
    return sum;
}

// The plain verdicts below take N rows of N numbers.
bool plainlyMagic(const Rows &rows)
{
    const std::size_t n = rows.size();
    const __int128 target = firstRowSum(rows);
    __int128 diagonal = 0, antiDiagonal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        __int128 row = 0, column = 0;
        for (std::size_t j = 0; j < n; ++j) {
            row += rows[i][j];
            column += rows[j][i];
        }
        diagonal += rows[i][i];
        antiDiagonal += rows[i][n - 1 - i];
        if (row != target || column != target)
            return false;
    }
    return diagonal == target && antiDiagonal == target;
}

bool plainlyNormal(const Rows &rows)
{
    std::vector<std::int64_t> numbers;
    for (const auto &row : rows)
        numbers.insert(numbers.end(), row.begin(), row.end());
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != std::int64_t(i) + 1)
            return false;
    }
    return true;
}

bool plainlyAssociative(const Rows &rows)
{
    const std::size_t n = rows.size();
    const __int128 sum = firstRowSum(rows);
    if (2 * sum % __int128(n) != 0)
        return false;
    const __int128 constant = 2 * sum / __int128(n);
    for (std::size_t y = 0; y < n; ++y) {
        for (std::size_t x = 0; x < n; ++x) {
            if (__int128(rows[y][x]) + rows[n - 1 - y][n - 1 - x] != constant)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::FILE *input = fmemopen(const_cast<std::uint8_t *>(data), size, "rb");
    if (!input)
        return 0;
    std::optional<square::Judgement> judgement;
    try {
        judgement = readAndJudge(input, [](std::int64_t) {});
    } catch (const InputError &) {
    }
    std::fclose(input);
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (!judgement || text.find_first_of("[{") != std::string_view::npos || text.starts_with("\xEF\xBB\xBF"))
        return 0;
    const std::optional<Rows> rows = plainRows(text);
    if (!rows)
        return 0;
    // A square was judged: read the plain way, it is the same N rows of N numbers.
    if (std::int64_t(rows->size()) != judgement->order || !isSquare(*rows))
        __builtin_trap();
    if (judgement->magic() != plainlyMagic(*rows) || judgement->normal != plainlyNormal(*rows)
        || judgement->associative != plainlyAssociative(*rows))
        __builtin_trap();
    return 0;
}
