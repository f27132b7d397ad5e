// The classic arrangement of pips on the number cards 2 to 10.
#pragma once

#include <vector>

namespace atlasgen {

struct PipSpot {
    int column; // -1 left, 0 centre, 1 right
    double row; // 0 at the top row, 1 at the bottom row
    bool upsideDown;
};

std::vector<PipSpot> pipLayout(int value);

} // namespace atlasgen
