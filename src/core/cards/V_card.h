// A card on the computer side: a plain record.
#pragma once

#include <QString>

namespace tarvel {

class V_Player;

struct V_card {
    int soort = 0;
    int value = 0;
    QString naam;
    // The seat holding the card in the current deal (any agent's record of that seat: compare
    // holders by client identifier only).
    V_Player* owner = nullptr;
};

} // namespace tarvel
