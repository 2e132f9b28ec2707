// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

// The body of a benchmark program's main, once its fixtures are set up.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
