#pragma once

#include "arguments.h"
#include "output.h"

#include <t2darray.h>
#include <verify.h>

#include <cstdint>

void printSquare(Output &out, const square::T2DArray &M, int N, std::int64_t magicConstant, Format format);
void printVerdict(Output &out, int N, std::int64_t magicConstant, const square::Verdict &verdict, Format format);
