// SPDX-License-Identifier: MIT
#include <construct.h>
#include <errors.h>
#include <steps.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace square;

namespace {

std::vector<Step> stepsOf(int N)
{
    ConstructionSteps steps(N);
    std::vector<Step> all;
    for (Step step; steps.next(step);)
        all.push_back(step);
    EXPECT_EQ(std::int64_t(all.size()), steps.count()) << "order " << N;
    return all;
}

class Replay : public testing::TestWithParam<int>
{
};

// Replaying the steps into an empty square gives the library's square, cell for cell.
TEST_P(Replay, GivesTheSquare)
{
    const int N = GetParam();
    std::vector<std::int32_t> square(std::size_t(N + 1) * std::size_t(N + 1), 0);
    ConstructionSteps steps(N);
    for (Step step; steps.next(step);) {
        for (int i = 0; i < step.cellCount; ++i) {
            const CellWrite &cell = step.cells[i];
            ASSERT_TRUE(cell.column >= 1 && cell.column <= N && cell.row >= 1 && cell.row <= N) << "order " << N;
            square[std::size_t(cell.row) * std::size_t(N + 1) + std::size_t(cell.column)] = cell.number;
        }
    }
    const T2DArray expected = constructSquare(N);
    for (int y = 1; y <= N; ++y) {
        for (int x = 1; x <= N; ++x)
            ASSERT_EQ(square[std::size_t(y) * std::size_t(N + 1) + std::size_t(x)], expected.at(x, y))
                << "order " << N << ", column " << x << ", row " << y;
    }
}

std::vector<int> replayedOrders()
{
    std::vector<int> orders{1};
    for (int N = 3; N <= 25; ++N)
        orders.push_back(N);
    for (const int N : {49, 64, 66, 101, 200, 202, 301, 400, 402})
        orders.push_back(N);
    return orders;
}

INSTANTIATE_TEST_SUITE_P(Orders, Replay, testing::ValuesIn(replayedOrders()));

TEST(Steps, OrderThreeWalksAsTheSteppingMethodTeaches)
{
    const std::vector<Step> steps = stepsOf(3);
    const std::vector<Move> moves = {Move::Start, Move::OverTop, Move::OverRight, Move::Down, Move::UpRight,
                                     Move::UpRight, Move::Down, Move::OverRight, Move::OverTop};
    ASSERT_EQ(steps.size(), moves.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(moveName(steps[i].move), moveName(moves[i])) << "number " << i + 1;
    EXPECT_EQ(steps[0].cells[0].column, 2); // 1 at the top middle
    EXPECT_EQ(steps[0].cells[0].row, 1);
    EXPECT_EQ(steps[1].cells[0].row, 3); // 2 over the top, to the bottom row
    EXPECT_EQ(steps[3].cells[0].column, 1); // 4 below 3, whose up-right cell holds 1
    EXPECT_EQ(steps[3].cells[0].row, 3);
}

TEST(Steps, OrderSixLaysItsFrameByTheLetters)
{
    std::string letters;
    int innerSteps = 0;
    for (const Step &step : stepsOf(6)) {
        innerSteps += step.inner;
        if (step.move == Move::Frame) {
            letters += step.letter;
            EXPECT_EQ(step.cells[0].number + step.cells[1].number, 37); // j and its complement
        }
    }
    // 1 and 2, corners on the top side, are the first two letters of the string.
    EXPECT_EQ("OO" + letters, "OOUUULRROL");
    EXPECT_EQ(innerSteps, 16 + 8); // the order-4 square: reading order, then its complements
}

TEST(Steps, OrderEightComplementsTheCornersAndTheCentre)
{
    int complements = 0;
    for (const Step &step : stepsOf(8)) {
        if (step.move != Move::Complement)
            continue;
        ++complements;
        const CellWrite &cell = step.cells[0];
        EXPECT_EQ(cell.number, 65 - ((cell.row - 1) * 8 + cell.column));
        EXPECT_TRUE(cell.column >= step.region.left && cell.column <= step.region.right);
    }
    EXPECT_EQ(complements, 32);
}

TEST(Steps, OrdersWithoutASquareAreRefused)
{
    EXPECT_THROW(ConstructionSteps(2), RangeCheckError);
    EXPECT_THROW(ConstructionSteps(0), RangeCheckError);
    EXPECT_THROW(ConstructionSteps(-1), RangeCheckError);
}

} // namespace
