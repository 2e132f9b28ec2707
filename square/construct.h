#pragma once

#include "t2darray.h"

namespace square {

// The same square as allocateSquare() followed by Fuellen(), cell for cell,
// but every cell is computed directly and written once, row after row: no
// stepping path, no swaps, no inner square, no frame scans. This is the
// library's way to build a square of any order up to largestOrder.
T2DArray constructSquare(int N);

} // namespace square
