// SPDX-License-Identifier: MIT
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

TEST(Steps, OrdersWithoutAMagicSquare)
{
    EXPECT_TRUE(stepsOf(0).empty());
    // Order 2 is bordering with nothing inside and no frame: only its corners.
    const std::vector<Step> two = stepsOf(2);
    ASSERT_EQ(two.size(), 4U);
    for (const Step &step : two)
        EXPECT_EQ(step.move, Move::Corner);
    EXPECT_THROW(ConstructionSteps(-1), RangeCheckError);
}

} // namespace
