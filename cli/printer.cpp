#include "printer.h"

#include <order.h>

#include <charconv>
#include <cstring>
#include <string>

namespace {

int decimalDigits(std::uint64_t value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Writes the row's numbers with `separator` between them; with a width each is
// right-aligned in a field of that many characters.
void printRow(Output &out, std::span<const std::int32_t> cells, int width, char separator)
{
    constexpr std::size_t widest = 12;
    for (std::size_t x = 1; x < cells.size(); ++x) {
        char *position = out.reserve(widest);
        if (x > 1)
            *position++ = separator;
        if (width > 0) {
            char digits[widest];
            const auto end = std::to_chars(digits, digits + widest, cells[x]).ptr;
            const auto length = end - digits;
            std::memset(position, ' ', std::size_t(width - length));
            std::memcpy(position + width - length, digits, std::size_t(length));
            position += width;
        } else {
            position = std::to_chars(position, position + widest, cells[x]).ptr;
        }
        out.commit(position);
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
    const std::int64_t largest = std::int64_t(N) * N;
    switch (format) {
    case Format::Text:
        for (int y = 1; y <= N; ++y) {
            printRow(out, M.row(y), decimalDigits(std::uint64_t(largest)), ' ');
            out.write("\n");
        }
        break;
    case Format::Csv:
        for (int y = 1; y <= N; ++y) {
            printRow(out, M.row(y), 0, ',');
            out.write("\n");
        }
        break;
    case Format::Json:
        out.write("{\"order\": " + std::to_string(N) + ", \"magicConstant\": " + std::to_string(magicConstant)
                  + ", \"rows\": [\n");
        for (int y = 1; y <= N; ++y) {
            out.write("  [");
            printRow(out, M.row(y), 0, ',');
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
