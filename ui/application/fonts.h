// SPDX-License-Identifier: MIT
#pragma once

// Maps the Windows font names the layouts use to free fonts of the same
// metrics or look, so the windows look alike on every machine and the
// digits in the grid line up.
void installFontSubstitutions();
