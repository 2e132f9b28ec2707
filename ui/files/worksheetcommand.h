// SPDX-License-Identifier: MIT
#pragma once

// quorb --worksheet ORDER [--blanks K] [--seed S] --output FILE.pdf: the
// worksheet of a puzzle written to a PDF, without a window or a display.
bool isWorksheetCommand(int argc, char *argv[]);
int runWorksheetCommand(int argc, char *argv[]); // the exit status
