#include "arguments.h"
#include "output.h"
#include "printer.h"

#include <construct.h>
#include <order.h>
#include <verify.h>

#include <cstdio>
#include <exception>
#include <vector>

#include <unistd.h>

int main(int argc, char *argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Arguments parsed;
    try {
        parsed = parseArguments(arguments);
    } catch (const UsageError &error) {
        std::fprintf(stderr, "quorb-cli: %s\n", error.what());
        return 2;
    }

    try {
        Output out(STDOUT_FILENO);
        if (parsed.help) {
            out.write(usageText);
            out.flush();
            return 0;
        }
        const square::T2DArray M = square::constructSquare(parsed.order);
        const std::int64_t magicConstant = square::magicConstant(parsed.order);
        if (parsed.check) {
            const square::Verdict verdict = square::verify(M, parsed.order, magicConstant);
            printVerdict(out, parsed.order, magicConstant, verdict, parsed.format);
            out.flush();
            return verdict.magic() ? 0 : 1;
        }
        printSquare(out, M, parsed.order, magicConstant, parsed.format);
        out.flush();
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quorb-cli: %s\n", error.what());
        return 1;
    }
}
