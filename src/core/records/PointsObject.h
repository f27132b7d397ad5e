// One row of the score sheet: the running totals of seats 0 to 3 when a game ended.
#pragma once

#include <QDateTime>

namespace tarvel {

struct PointsObject {
    int speler1 = 0;
    int speler2 = 0;
    int speler3 = 0;
    int speler4 = 0;
    // When the row was booked.
    QDateTime datetime;
};

} // namespace tarvel
