#include "printer.h"

#include <order.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string>

namespace {

// Two decimal digits at a time, as fast integer printers do.
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// Four digits, leading zeros included, for x < 10000; x / 100 by multiplication.
inline void writeFourDigits(char *out, std::uint32_t x)
{
    const std::uint32_t high = (x * 5243) >> 19;
    std::memcpy(out, &digitPairs[2 * high], 2);
    std::memcpy(out + 2, &digitPairs[2 * (x - high * 100)], 2);
}

inline int decimalDigits(std::uint32_t value)
{
    static constexpr std::uint32_t powers[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
    const int guess = (std::bit_width(value | 1) * 1233) >> 12;
    return guess + (value >= powers[guess]);
}

// One row of the text format: every number right-aligned in a field of Width
// characters, single spaces between, a newline at the end.
//
// The row is written from its end. Each number is stored as twelve digits
// with leading zeros and then sixteen spaces over its unused places: both
// stores reach left of the field, into places that the numbers before it
// overwrite later. Fixed-size stores and no reloads keep it to a few cycles
// per number; the first fields, too close to the row's start, take the
// careful way.
template<int Width>
void printAlignedRow(Output &out, std::span<const std::int32_t> cells)
{
    static constexpr char spaces[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    constexpr std::size_t stride = Width + 1;
    constexpr std::size_t firstWideOpen = (sizeof spaces + stride - 1) / stride + 1;
    const std::size_t count = cells.size() - 1;
    char *const row = out.reserve(count * stride);

    std::size_t x = count;
    for (; x >= firstWideOpen; --x) {
        char *const field = row + (x - 1) * stride;
        const auto value = std::uint32_t(cells[x]);
        const std::uint32_t top = value / 100000000;
        const std::uint32_t rest = value - top * 100000000;
        const std::uint32_t middle = rest / 10000;
        char *const digits = field + Width - 12;
        writeFourDigits(digits, top);
        writeFourDigits(digits + 4, middle);
        writeFourDigits(digits + 8, rest - middle * 10000);
        std::memcpy(field + Width - decimalDigits(value) - sizeof spaces, spaces, sizeof spaces);
        field[Width] = ' ';
    }
    for (; x >= 1; --x) {
        char *const field = row + (x - 1) * stride;
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, cells[x]).ptr;
        const auto length = std::size_t(end - digits);
        std::memset(field, ' ', Width - length);
        std::memcpy(field + Width - length, digits, length);
        field[Width] = ' ';
    }
    row[count * stride - 1] = '\n';
    out.commit(row + count * stride);
}

void printAlignedRow(Output &out, std::span<const std::int32_t> cells, int width)
{
    switch (width) {
    case 1: return printAlignedRow<1>(out, cells);
    case 2: return printAlignedRow<2>(out, cells);
    case 3: return printAlignedRow<3>(out, cells);
    case 4: return printAlignedRow<4>(out, cells);
    case 5: return printAlignedRow<5>(out, cells);
    case 6: return printAlignedRow<6>(out, cells);
    case 7: return printAlignedRow<7>(out, cells);
    case 8: return printAlignedRow<8>(out, cells);
    case 9: return printAlignedRow<9>(out, cells);
    default: return printAlignedRow<10>(out, cells);
    }
}

// Numbers with `separator` between them and no padding.
void printSeparatedRow(Output &out, std::span<const std::int32_t> cells, char separator)
{
    constexpr std::size_t widest = 12;
    for (std::size_t x = 1; x < cells.size(); ++x) {
        char *position = out.reserve(widest);
        if (x > 1)
            *position++ = separator;
        out.commit(std::to_chars(position, position + widest, cells[x]).ptr);
    }
}

std::string yesNo(bool value, Format format)
{
    if (format == Format::Text)
        return value ? "yes" : "no";
    return value ? "true" : "false";
}

} // namespace

void printSquare(Output &out, const square::T2DArray &M, int N, std::int64_t magicConstant, Format format)
{
    switch (format) {
    case Format::Text: {
        const int width = decimalDigits(std::uint32_t(N) * std::uint32_t(N)); // N² fits: N ≤ largestOrder
        for (int y = 1; y <= N; ++y)
            printAlignedRow(out, M.row(y), width);
        break;
    }
    case Format::Csv:
        for (int y = 1; y <= N; ++y) {
            printSeparatedRow(out, M.row(y), ',');
            out.write("\n");
        }
        break;
    case Format::Json:
        out.write("{\"order\": " + std::to_string(N) + ", \"magicConstant\": " + std::to_string(magicConstant)
                  + ", \"rows\": [\n");
        for (int y = 1; y <= N; ++y) {
            out.write("  [");
            printSeparatedRow(out, M.row(y), ',');
            out.write(y < N ? "],\n" : "]\n");
        }
        out.write("]}\n");
        break;
    }
}

void printVerdict(Output &out, int N, std::int64_t magicConstant, const square::Verdict &verdict, Format format)
{
    const std::string order = std::to_string(N);
    const std::string constant = std::to_string(magicConstant);
    const std::string method(square::methodName(square::methodFor(N)));
    const std::string sums = yesNo(verdict.sumsHitConstant, format);
    const std::string permutation = yesNo(verdict.permutation, format);
    const std::string magic = yesNo(verdict.magic(), format);
    switch (format) {
    case Format::Text:
        out.write("order: " + order + "\nmagic constant: " + constant + "\nmethod: " + method
                  + "\nrows, columns and diagonals sum to " + constant + ": " + sums + "\neach of 1.."
                  + std::to_string(std::int64_t(N) * N) + " exactly once: " + permutation + "\nmagic: " + magic
                  + "\n");
        break;
    case Format::Csv:
        out.write("order,magic_constant,method,sums_hit_constant,permutation,magic\n" + order + "," + constant
                  + ",\"" + method + "\"," + sums + "," + permutation + "," + magic + "\n");
        break;
    case Format::Json:
        out.write("{\"order\": " + order + ", \"magicConstant\": " + constant + ", \"method\": \"" + method
                  + "\", \"sumsHitConstant\": " + sums + ", \"permutation\": " + permutation + ", \"magic\": "
                  + magic + "}\n");
        break;
    }
}
