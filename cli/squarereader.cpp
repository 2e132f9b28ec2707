// SPDX-License-Identifier: MIT
#include "squarereader.h"

#include "inputerror.h"
#include "quoted.h"

#include <errors.h>

#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace {

std::string atLine(std::int64_t line)
{
    return "line " + std::to_string(line) + ": ";
}

// Takes the rows, checks that they make a square and hands them to the judge.
class RowSink
{
public:
    explicit RowSink(const std::function<void(std::int64_t)> &onOrder) : m_onOrder(onOrder) {}

    bool hasRows() const { return m_judge.has_value(); }

    void row(std::span<const std::int64_t> cells, std::int64_t line)
    {
        const auto count = std::int64_t(cells.size());
        if (!m_judge) {
            m_onOrder(count);
            m_judge.emplace(count);
        } else if (m_judge->rowsSeen() == order()) {
            throw InputError(atLine(line) + "not square: rows of " + std::to_string(order()) + " numbers, but more than "
                             + std::to_string(order()) + " rows");
        }
        if (count != order())
            throw InputError(atLine(line) + "a row of the wrong length: " + std::to_string(count)
                             + " numbers, but the first row has " + std::to_string(order()));
        try {
            m_judge->addRow(cells);
        } catch (const square::IntegerOverflowError &) {
            throw InputError(atLine(line) + "out of range: the sums leave the 64-bit integers");
        }
    }

    square::Judgement finish(std::int64_t lastLine)
    {
        if (!m_judge)
            throw InputError("empty: the input holds no numbers");
        if (m_judge->rowsSeen() < order())
            throw InputError(atLine(lastLine) + "not square: " + std::to_string(m_judge->rowsSeen()) + " rows of "
                             + std::to_string(order()) + " numbers");
        return m_judge->judgement();
    }

private:
    std::int64_t order() const { return m_judge->order(); }

    const std::function<void(std::int64_t)> &m_onOrder;
    std::optional<square::SquareJudge> m_judge;
};

constexpr std::size_t chunkBytes = std::size_t(1) << 20;

// The input in large chunks; a line that spans two chunks is put together.
class ChunkedInput
{
public:
    explicit ChunkedInput(std::FILE *file) : m_file(file), m_buffer(chunkBytes + 1) {}

    // Both -1 at the end of the input.
    int peek()
    {
        if (m_position == m_end && !refill())
            return -1;
        return static_cast<unsigned char>(m_buffer[m_position]);
    }
    int get()
    {
        const int c = peek();
        if (c >= 0) {
            ++m_position;
            if (c == '\n')
                ++m_line;
        }
        return c;
    }
    std::int64_t line() const { return m_line; }

    // The next line without its end, or nothing at the end of the input.
    std::optional<std::string_view> nextLine()
    {
        m_joined.clear();
        for (;;) {
            if (m_position == m_end && !refill())
                break;
            const char *start = m_buffer.data() + m_position;
            const auto *newline = static_cast<const char *>(std::memchr(start, '\n', m_end - m_position));
            if (newline) {
                m_position += std::size_t(newline - start) + 1;
                ++m_line;
                if (m_joined.empty())
                    return std::string_view(start, std::size_t(newline - start));
                m_joined.append(start, newline);
                return m_joined;
            }
            m_joined.append(start, m_end - m_position);
            m_position = m_end;
        }
        if (m_joined.empty())
            return std::nullopt;
        ++m_line;
        return m_joined;
    }

private:
    bool refill()
    {
        m_position = 0;
        m_end = std::fread(m_buffer.data(), 1, chunkBytes, m_file);
        if (m_end == 0 && std::ferror(m_file))
            throw InputError("cannot read the input: " + std::string(std::strerror(errno)));
        m_buffer[m_end] = '\n'; // every line handed out is followed by a character that ends a number
        return m_end > 0;
    }

    std::FILE *m_file;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    std::int64_t m_line = 1; // the line being read
    std::string m_joined;
};

enum class Parsed { Number, NotANumber, OutOfRange };

// A decimal integer with an optional sign, all of [begin, end).
Parsed parseInteger(const char *begin, const char *end, std::int64_t &value)
{
    const bool negative = *begin == '-';
    if (*begin == '-' || *begin == '+')
        ++begin;
    if (begin == end)
        return Parsed::NotANumber;
    std::uint64_t magnitude = 0;
    bool tooLarge = false;
    for (; begin != end; ++begin) {
        const auto digit = std::uint64_t(static_cast<unsigned char>(*begin) - '0');
        if (digit > 9)
            return Parsed::NotANumber;
        tooLarge = tooLarge || magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
        magnitude = magnitude * 10 + digit;
    }
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (tooLarge || magnitude > limit)
        return Parsed::OutOfRange;
    value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    return Parsed::Number;
}

[[noreturn]] void refuseNumber(Parsed parsed, std::string_view token, std::int64_t line, std::size_t number)
{
    const std::string place = "line " + std::to_string(line) + ", number " + std::to_string(number) + ": ";
    if (parsed == Parsed::NotANumber)
        throw InputError(place + quoted(token) + " is not a number");
    throw InputError(place + quoted(token) + " is out of range: numbers are 64-bit integers");
}

void checkParsed(Parsed parsed, std::string_view token, std::int64_t line, std::size_t number)
{
    if (parsed != Parsed::Number) [[unlikely]]
        refuseNumber(parsed, token, line, number);
}

constexpr auto separators = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {' ', '\t', ',', ';', '\r'})
        table[c] = true;
    return table;
}();

bool isSeparator(char c)
{
    return separators[static_cast<unsigned char>(c)];
}

// The numbers of one line. Lines are followed by a character that is not a
// digit, so the common number, eighteen digits or fewer, is read in one
// tight loop; anything else takes the careful way.
void parseLine(std::string_view line, std::int64_t lineNumber, std::vector<std::int64_t> &cells)
{
    const char *position = line.data();
    const char *const end = position + line.size();
    while (position != end) {
        if (isSeparator(*position)) {
            ++position;
            continue;
        }
        const char *const start = position;
        std::uint64_t value = 0;
        for (unsigned digit; (digit = unsigned(static_cast<unsigned char>(*position) - '0')) <= 9; ++position)
            value = value * 10 + digit;
        if (position - start <= 18 && position != start && (position == end || isSeparator(*position))) {
            cells.push_back(std::int64_t(value));
            continue;
        }
        while (position != end && !isSeparator(*position))
            ++position;
        std::int64_t parsed = 0;
        checkParsed(parseInteger(start, position, parsed), std::string_view(start, std::size_t(position - start)),
                    lineNumber, cells.size() + 1);
        cells.push_back(parsed);
    }
}

square::Judgement readText(ChunkedInput &input, RowSink &sink)
{
    std::vector<std::int64_t> cells;
    std::int64_t blankLine = 0; // the first blank line after the rows so far
    std::int64_t lastLine = 0;
    while (const auto line = input.nextLine()) {
        const std::int64_t lineNumber = input.line() - 1;
        lastLine = lineNumber;
        cells.clear();
        parseLine(*line, lineNumber, cells);
        if (cells.empty()) {
            if (sink.hasRows() && !blankLine)
                blankLine = lineNumber;
            continue;
        }
        if (blankLine)
            throw InputError(atLine(blankLine) + "an empty line inside the square");
        sink.row(cells, lineNumber);
    }
    return sink.finish(lastLine);
}

// Just enough JSON for a square: an array of arrays of integers, alone or as
// the member "rows" of an object whose other members are skipped.
class JsonSquare
{
public:
    JsonSquare(ChunkedInput &input, RowSink &sink) : m_input(input), m_sink(sink) {}

    square::Judgement read()
    {
        skipSpace();
        if (m_input.peek() == '{')
            readObject();
        else
            readRows();
        skipSpace();
        if (m_input.peek() >= 0)
            fail("more after the end of the JSON value");
        return m_sink.finish(m_input.line());
    }

private:
    [[noreturn]] void fail(const std::string &problem) { throw InputError(atLine(m_input.line()) + problem); }

    void skipSpace()
    {
        for (int c = m_input.peek(); c == ' ' || c == '\t' || c == '\n' || c == '\r'; c = m_input.peek())
            m_input.get();
    }

    void expect(char wanted)
    {
        skipSpace();
        const int c = m_input.get();
        if (c != wanted)
            fail(std::string("'") + wanted + "' expected in the JSON, found " + (c < 0 ? "the end" : quoted(std::string(1, char(c)))));
    }

    std::string readString()
    {
        expect('"');
        std::string text;
        for (int c = m_input.get(); c != '"'; c = m_input.get()) {
            if (c < 0)
                fail("a JSON string that does not end");
            if (c == '\\')
                c = m_input.get();
            text.push_back(char(c));
        }
        return text;
    }

    void readObject()
    {
        expect('{');
        bool rowsSeen = false;
        skipSpace();
        if (m_input.peek() == '}') {
            m_input.get();
            fail("empty: the JSON object has no \"rows\"");
        }
        for (;;) {
            const std::string key = readString();
            expect(':');
            if (key == "rows") {
                readRows();
                rowsSeen = true;
            } else {
                skipValue();
            }
            skipSpace();
            const int c = m_input.get();
            if (c == '}')
                break;
            if (c != ',')
                fail("',' or '}' expected in the JSON object");
        }
        if (!rowsSeen)
            fail("empty: the JSON object has no \"rows\"");
    }

    // Scalars, and arrays or objects by their brackets. A scalar ends at the
    // comma or bracket after it, which stays for the caller; a string or a
    // bracketed value ends with its own last character.
    void skipValue()
    {
        skipSpace();
        int depth = 0;
        for (;;) {
            const int c = m_input.peek();
            if (c < 0)
                fail("the JSON ends inside a value");
            if (c == '"') {
                readString();
            } else if (c == '[' || c == '{') {
                m_input.get();
                ++depth;
            } else if (c == ']' || c == '}') {
                if (depth == 0)
                    return;
                m_input.get();
                --depth;
            } else if (c == ',' && depth == 0) {
                return;
            } else {
                m_input.get();
            }
            if (depth == 0 && (c == '"' || c == ']' || c == '}'))
                return;
        }
    }

    void readRows()
    {
        expect('[');
        skipSpace();
        if (m_input.peek() == ']') {
            m_input.get();
            return;
        }
        for (;;) {
            readRow();
            skipSpace();
            const int c = m_input.get();
            if (c == ']')
                return;
            if (c != ',')
                fail("',' or ']' expected between the rows");
        }
    }

    void readRow()
    {
        expect('[');
        const std::int64_t line = m_input.line();
        m_cells.clear();
        skipSpace();
        if (m_input.peek() == ']') {
            m_input.get();
            fail("an empty row");
        }
        for (;;) {
            skipSpace();
            m_token.clear();
            for (int c = m_input.peek(); c >= 0 && c != ',' && c != ']' && c != ' ' && c != '\n' && c != '\r'
                 && c != '\t';
                 c = m_input.peek())
                m_token.push_back(char(m_input.get()));
            std::int64_t value = 0;
            checkParsed(m_token.empty() ? Parsed::NotANumber
                                        : parseInteger(m_token.data(), m_token.data() + m_token.size(), value),
                        m_token, m_input.line(), m_cells.size() + 1);
            m_cells.push_back(value);
            skipSpace();
            const int c = m_input.get();
            if (c == ']')
                break;
            if (c != ',')
                fail("',' or ']' expected between the numbers");
        }
        m_sink.row(m_cells, line);
    }

    ChunkedInput &m_input;
    RowSink &m_sink;
    std::vector<std::int64_t> m_cells;
    std::string m_token;
};

// A square piped in from another program crosses the pipe in its default
// 64 KiB pieces, a switch between the programs for each; a larger pipe saves
// most of them. Where the system does not offer it, nothing is lost.
void enlargePipe([[maybe_unused]] std::FILE *input)
{
#if defined(__linux__)
    fcntl(fileno(input), F_SETPIPE_SZ, int(chunkBytes));
#endif
}

} // namespace

square::Judgement readAndJudge(std::FILE *input, const std::function<void(std::int64_t)> &onOrder)
{
    enlargePipe(input);
    ChunkedInput chunks(input);
    RowSink sink(onOrder);
    // Leading blank lines tell nothing; the first character tells JSON from rows.
    while (chunks.peek() == '\n' || chunks.peek() == '\r' || chunks.peek() == ' ' || chunks.peek() == '\t')
        chunks.get();
    if (chunks.peek() == '[' || chunks.peek() == '{')
        return JsonSquare(chunks, sink).read();
    return readText(chunks, sink);
}
