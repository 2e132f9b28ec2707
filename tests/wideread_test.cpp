// SPDX-License-Identifier: MIT
#include <wideread.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

bool isSeparator(char c)
{
    return std::strchr(" \t,;\r", c) != nullptr && c != '\0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What the rows hold, read the plain way: numbers, and "|" for each line's end.
std::vector<std::string> plainReading(const char *begin, const char *end)
{
    std::vector<std::string> found;
    std::string number;
    for (const char *c = begin; c != end; ++c) {
        if (isDigit(*c)) {
            number += *c;
            continue;
        }
        if (!number.empty())
            found.push_back(std::to_string(std::stoll(number)));
        number.clear();
        if (*c == '\n')
            found.emplace_back("|");
        else if (!isSeparator(*c))
            ADD_FAILURE() << "the blocks read hold " << int(*c);
    }
    if (!number.empty())
        found.push_back(std::to_string(std::stoll(number)));
    return found;
}

std::vector<std::string> batchReading(const wideRead::Batch &batch)
{
    std::vector<std::string> found;
    std::size_t line = 0;
    for (std::size_t number = 0; number <= batch.numberCount; ++number) {
        for (; line < batch.lineCount && batch.lineEnds[line] == number; ++line)
            found.emplace_back("|");
        if (number < batch.numberCount)
            found.push_back(std::to_string(batch.numbers[number]));
    }
    return found;
}

class WideRead : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_read)
            GTEST_SKIP() << "this processor has no AVX-512 VBMI2; the careful reader reads everything";
    }

    const wideRead::Reader m_read = wideRead::reader();
    wideRead::Batch m_batch;
};

// Where a reading stops, and what it found before.
struct Stopping
{
    const char *name;
    std::string text;
    std::ptrdiff_t resume;
    std::ptrdiff_t carefulUntil;
};

TEST_F(WideRead, StopsAtATokenBeforeWhatItCannotRead)
{
    const std::string spaces(200, ' ');
    const Stopping cases[] = {
        {"ANumberAcrossTheBlocks", spaces.substr(0, 60) + "12345678 9\n" + spaces.substr(0, 57), 128, 128},
        {"ThirtyTwoNumbersInABlock", [] { std::string ones; for (int i = 0; i < 64; ++i) ones += "1 "; return ones; }(), 128, 128},
        {"NineToSixteenDigits", "7 123456789 1234567890123456 8" + spaces.substr(0, 98), 128, 128},
        {"SixteenDigitsAcrossTheBlocks", spaces.substr(0, 50) + "1234567890123456\n" + spaces.substr(0, 61), 128, 128},
        {"SeventeenDigits", "12345678901234567" + spaces.substr(0, 111), 0, 64},
        {"SeventeenDigitsAcrossTheBlocks", spaces.substr(0, 60) + "12345678901234567" + spaces.substr(0, 51), 60, 128},
        {"ASign", "1 2 3" + spaces.substr(0, 65) + "-4" + spaces.substr(0, 56), 64, 128},
        {"ALetterAfterANumberBegun", spaces.substr(0, 62) + "1234 x" + spaces.substr(0, 60), 62, 128},
        {"ANulByte", "7 " + std::string(1, '\0') + spaces.substr(0, 125), 0, 64},
        {"DigitsWithoutEnd", std::string(150, '5'), 0, 128},
        {"TheRestIsLessThanABlock", "1 2\n" + spaces.substr(0, 100), 64, 64},
    };
    for (const Stopping &stopping : cases) {
        SCOPED_TRACE(stopping.name);
        const char *begin = stopping.text.data();
        const wideRead::Stop stop = m_read(begin, begin + stopping.text.size(), m_batch);
        EXPECT_EQ(stop.resume - begin, stopping.resume);
        EXPECT_EQ(stop.carefulUntil - begin, stopping.carefulUntil);
        EXPECT_EQ(batchReading(m_batch), plainReading(begin, stop.resume));
    }
}

TEST_F(WideRead, StopsBeforeTheBatchIsFull)
{
    // More numbers, or more line ends, than a batch holds, in whole blocks.
    std::string ones;
    for (int i = 0; i < 5120; ++i)
        ones += "1 ";
    for (const std::string &text : {ones, std::string(10240, '\n')}) {
        const char *const end = text.data() + text.size();
        std::size_t found = 0;
        for (const char *position = text.data(); end - position >= std::ptrdiff_t(wideRead::blockBytes);) {
            const wideRead::Stop stop = m_read(position, end, m_batch);
            ASSERT_LE(m_batch.numberCount, wideRead::Batch::capacity);
            ASSERT_LE(m_batch.lineCount, wideRead::Batch::capacity);
            ASSERT_GT(stop.resume, position);
            ASSERT_EQ(stop.carefulUntil, stop.resume);
            ASSERT_EQ(batchReading(m_batch), plainReading(position, stop.resume));
            found += m_batch.numberCount + m_batch.lineCount;
            position = stop.resume;
        }
        EXPECT_EQ(found, text == ones ? 5120U : 10240U);
    }
}

// Random rows, as a square's reader meets them: whatever the blocks read must
// be what a plain reading of the same bytes finds, and the reading must go on
// from a place where a number or separator starts.
TEST_F(WideRead, ReadsWhatAPlainReadingFinds)
{
    std::mt19937 random(20261216);
    const auto pick = [&random](int below) { return int(random() % unsigned(below)); };
    std::size_t numbersRead = 0;
    for (int text = 0; text < 300; ++text) {
        std::string rows;
        const int digitsAtMost = 1 + pick(pick(4) == 0 ? 20 : 8); // some have numbers the blocks leave alone
        while (rows.size() < 3000) {
            for (int digits = 1 + pick(digitsAtMost); digits > 0; --digits)
                rows += char('0' + pick(10));
            const int what = pick(100);
            if (what < 5)
                rows += "\n\n";
            else if (what < 15)
                rows += '\n';
            else if (what < 16)
                rows += "-"; // anything else
            for (int separators = 1 + pick(3) * (pick(8) == 0); separators > 0; --separators)
                rows += " \t,;\r"[pick(pick(4) == 0 ? 5 : 1)];
        }
        const char *const end = rows.data() + rows.size();
        for (const char *position = rows.data(); end - position >= std::ptrdiff_t(2 * wideRead::blockBytes);) {
            const wideRead::Stop stop = m_read(position, end, m_batch);
            ASSERT_GE(stop.resume, position);
            ASSERT_TRUE(stop.resume == rows.data() || !isDigit(stop.resume[-1]) || !isDigit(stop.resume[0]))
                << "resumes inside a number at " << stop.resume - rows.data();
            ASSERT_EQ(batchReading(m_batch), plainReading(position, stop.resume))
                << "text " << text << ", from " << position - rows.data();
            numbersRead += m_batch.numberCount;
            // The careful reader takes whole tokens up to the place it was given.
            position = std::max(stop.resume + 1, stop.carefulUntil);
            while (position < end && !isSeparator(*position) && *position != '\n')
                ++position;
        }
    }
    EXPECT_GT(numbersRead, 100000U);
}

} // namespace
