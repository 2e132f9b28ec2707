// SPDX-License-Identifier: MIT
#include <errors.h>
#include <puzzle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(ChooseBlanks, LeavesExactlyTheAskedNumberOfCellsBlank)
{
    for (const auto &[N, blanks] : {std::pair{3, 0}, {3, 9}, {5, 10}, {25, 300}, {25, 625}}) {
        const auto blank = square::chooseBlanks(N, blanks, 7);
        EXPECT_EQ(blank.size(), std::size_t(N * N)) << N;
        EXPECT_EQ(std::count(blank.begin(), blank.end(), true), blanks) << N << ' ' << blanks;
    }
}

TEST(ChooseBlanks, TheSeedAloneDecides)
{
    EXPECT_EQ(square::chooseBlanks(5, 10, 7), square::chooseBlanks(5, 10, 7));
    EXPECT_NE(square::chooseBlanks(5, 10, 7), square::chooseBlanks(5, 10, 8));
    // Worksheets made on Linux and on Windows must agree: the cells of one
    // seed are pinned here, so that a library's own distribution cannot creep in.
    const auto blank = square::chooseBlanks(5, 10, 7);
    std::vector<int> cells;
    for (std::size_t i = 0; i < blank.size(); ++i) {
        if (blank[i])
            cells.push_back(int(i));
    }
    EXPECT_EQ(cells, (std::vector<int>{3, 5, 8, 9, 12, 13, 15, 17, 19, 23}));
}

TEST(ChooseBlanks, RefusesMoreBlanksThanCells)
{
    for (const auto &[N, blanks] : {std::pair{3, -1}, {3, 10}, {0, 0}})
        EXPECT_THROW(square::chooseBlanks(N, blanks, 1), square::RangeCheckError) << N << ' ' << blanks;
}

} // namespace
