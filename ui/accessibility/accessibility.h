// SPDX-License-Identifier: MIT
#pragma once

// Makes the grid, the spin edit and the order window readable to screen
// readers, through interfaces of our own where Qt's do not fit them.
void installAccessibility();
