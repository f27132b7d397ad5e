// Pip spots of the number cards; pips below the middle are turned so the card reads both ways up.
#include "PipLayouts.h"

namespace atlasgen {

namespace {

// Builds the list of pip positions for a number card from rows given as fractions of the height.
// pipLayout combines addSide, which adds a left and right pip per row, with addCentre, which adds
// one. Both turn pips strictly below the middle, so a row of exactly 0.5 stays upright.
void addSide(std::vector<PipSpot>& spots, std::initializer_list<double> rows)
{
    for (double row : rows)
        for (int column : {-1, 1})
            spots.push_back({column, row, row > 0.5});
}

void addCentre(std::vector<PipSpot>& spots, std::initializer_list<double> rows)
{
    for (double row : rows)
        spots.push_back({0, row, row > 0.5});
}

} // namespace

std::vector<PipSpot> pipLayout(int value)
{
    std::vector<PipSpot> spots;
    switch (value) {
    case 2:
        addCentre(spots, {0, 1});
        break;
    case 3:
        addCentre(spots, {0, 0.5, 1});
        break;
    case 4:
        addSide(spots, {0, 1});
        break;
    case 5:
        addSide(spots, {0, 1});
        addCentre(spots, {0.5});
        break;
    case 6:
        addSide(spots, {0, 0.5, 1});
        break;
    case 7:
        addSide(spots, {0, 0.5, 1});
        addCentre(spots, {0.25});
        break;
    case 8:
        addSide(spots, {0, 0.5, 1});
        addCentre(spots, {0.25, 0.75});
        break;
    case 9:
        addSide(spots, {0, 1.0 / 3, 2.0 / 3, 1});
        addCentre(spots, {0.5});
        break;
    case 10:
        addSide(spots, {0, 1.0 / 3, 2.0 / 3, 1});
        // Each lies halfway between two side rows: (0 + 1/3) / 2 = 1/6.
        addCentre(spots, {1.0 / 6, 5.0 / 6});
        break;
    default:
        // Other values give an empty list.
        break;
    }
    return spots;
}

} // namespace atlasgen
