#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(int fileDescriptor)
{
    std::string text;
    std::array<char, 65536> buffer;
    ssize_t count;
    while ((count = read(fileDescriptor, buffer.data(), buffer.size())) > 0)
        text.append(buffer.data(), std::size_t(count));
    close(fileDescriptor);
    return text;
}

// Runs the real tool; standard error goes through a file so that a full pipe
// on one stream cannot stall the other.
ToolRun runTool(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv{const_cast<char *>(QUORB_CLI)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int out[2];
    EXPECT_EQ(pipe(out), 0);
    FILE *errFile = tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errFile), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid;
    EXPECT_EQ(posix_spawn(&pid, QUORB_CLI, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    ToolRun run;
    run.out = readAll(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    rewind(errFile);
    run.err = readAll(dup(fileno(errFile)));
    fclose(errFile);
    return run;
}

TEST(Cli, PrintsTheSquareRightAligned)
{
    const ToolRun run = runTool({"6"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, " 1 34 33 32  9  2\n"
                       " 6 26 12 13 23 31\n"
                       "30 15 21 20 18  7\n"
                       "29 19 17 16 22  8\n"
                       "10 14 24 25 11 27\n"
                       "35  3  4  5 28 36\n");
    EXPECT_EQ(runTool({"1"}).out, "1\n");
    EXPECT_EQ(runTool({"3"}).out, "8 1 6\n3 5 7\n4 9 2\n");
}

TEST(Cli, Formats)
{
    EXPECT_EQ(runTool({"--format", "csv", "3"}).out, "8,1,6\n3,5,7\n4,9,2\n");
    EXPECT_EQ(runTool({"3", "--format=json"}).out,
              "{\"order\": 3, \"magicConstant\": 15, \"rows\": [\n  [8,1,6],\n  [3,5,7],\n  [4,9,2]\n]}\n");
}

TEST(Cli, CheckReportsTheVerdict)
{
    const ToolRun text = runTool({"--check", "10"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "order: 10\nmagic constant: 505\nmethod: bordering\n"
                        "rows, columns and diagonals sum to 505: yes\neach of 1..100 exactly once: yes\n"
                        "magic: yes\n");
    const ToolRun json = runTool({"--check", "--format", "json", "4002"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "{\"order\": 4002, \"magicConstant\": 32048026005, \"method\": \"bordering\", "
                        "\"sumsHitConstant\": true, \"permutation\": true, \"magic\": true}\n");
}

TEST(Cli, LargeOrdersStreamWholeRows)
{
    const ToolRun run = runTool({"1001"});
    EXPECT_EQ(run.status, 0);
    const std::size_t lineLength = 1001 * 8; // seven digits and a separator or newline
    ASSERT_EQ(run.out.size(), 1001 * lineLength);
    EXPECT_EQ(run.out.substr(0, 16), " 501503  502506 ");
    EXPECT_EQ(run.out.substr(500 * 8, 8), "      1 ");
}

// The text format has its own fast printer; the CSV format uses the standard
// conversion. Both must carry the same numbers, the text right-aligned.
TEST(Cli, TextAndCsvAgreeForEveryWidth)
{
    for (const char *order : {"1", "3", "4", "9", "10", "11", "31", "32", "33", "99", "100", "317", "318", "1000"}) {
        const std::string text = runTool({order}).out;
        const std::string csv = runTool({"--format", "csv", order}).out;
        const std::size_t N = std::stoul(order);
        const std::size_t width = std::to_string(N * N).size();
        std::size_t textLine = 0;
        std::size_t csvLine = 0;
        for (std::size_t row = 0; row < N; ++row) {
            const std::size_t textEnd = text.find('\n', textLine);
            const std::size_t csvEnd = csv.find('\n', csvLine);
            ASSERT_NE(textEnd, std::string::npos) << "order " << order;
            ASSERT_EQ(textEnd - textLine, N * (width + 1) - 1) << "order " << order << ", row " << row + 1;
            std::string expected;
            std::size_t start = csvLine;
            for (std::size_t x = 0; x < N; ++x) {
                const std::size_t comma = std::min(csv.find(',', start), csvEnd);
                const std::string number = csv.substr(start, comma - start);
                expected += std::string(width - number.size(), ' ') + number + (x + 1 < N ? " " : "");
                start = comma + 1;
            }
            ASSERT_EQ(text.substr(textLine, textEnd - textLine), expected) << "order " << order << ", row " << row + 1;
            textLine = textEnd + 1;
            csvLine = csvEnd + 1;
        }
        EXPECT_EQ(textLine, text.size());
    }
}

TEST(Cli, AFailedWriteIsReportedNotSuccess)
{
    const int status = std::system(QUORB_CLI " 5 > /dev/full 2>/dev/null");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(Cli, HelpGoesToStandardOutput)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: quorb-cli"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

struct BadArguments
{
    std::vector<std::string> arguments;
    std::string problem;
};

class CliRefuses : public testing::TestWithParam<BadArguments>
{
};

TEST_P(CliRefuses, WithOneLineAndStatus2)
{
    const ToolRun run = runTool(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().problem), std::string::npos) << run.err;
}

const std::string range = "valid orders are 1 and 3..46340";

INSTANTIATE_TEST_SUITE_P(
    BadArguments, CliRefuses,
    testing::Values(BadArguments{{"abc"}, "'abc' is not an order"},
                    BadArguments{{" 5"}, "' 5' is not an order"},
                    BadArguments{{"5 "}, "'5 ' is not an order"},
                    BadArguments{{"1e3"}, "'1e3' is not an order"},
                    BadArguments{{"0x10"}, "'0x10' is not an order"},
                    BadArguments{{"+5"}, "without a sign"},
                    BadArguments{{"-5"}, "'-5' is negative; " + range},
                    BadArguments{{"0"}, "order 0 has no square; " + range},
                    BadArguments{{"2"}, "no magic square of order 2 exists; " + range},
                    BadArguments{{"46341"}, "'46341' is too large; " + range},
                    BadArguments{{"99999999999999999999"}, "is too large"},
                    BadArguments{{}, "the order is missing; " + range},
                    BadArguments{{"5", "7"}, "one order only, but '5' and '7' were given"},
                    BadArguments{{"--verbose", "5"}, "unknown option '--verbose'"},
                    BadArguments{{"--format", "xml", "5"}, "unknown format 'xml'"},
                    BadArguments{{"5", "--format"}, "--format needs a value"}));

} // namespace
