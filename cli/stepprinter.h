// SPDX-License-Identifier: MIT
#pragma once

#include "arguments.h"
#include "output.h"

#include <steps.h>

// The steps of a construction, streamed: text gives a line for each step
// (its number, its move and each cell written as row,column=number); csv
// and json a record for each cell written: step, row, column, number, move.
void printSteps(Output &out, square::ConstructionSteps &steps, Format format);
