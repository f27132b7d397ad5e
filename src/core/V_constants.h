// The computer side's registry: shared by the three computer agents of one table.
#pragma once

#include "Constants.h"

#include <memory>

namespace tarvel {

class Room;
class V_Deck;
class V_Party;

struct V_constants : TableVocabulary {
    Room* room = nullptr;
    // Each agent makes a deck and puts it here, so the three agents share the last one.
    V_Deck* deck = nullptr;
    // The model of the party the three agents keep together: made by the first agent to take
    // its seat, dropped by the first to leave.
    std::shared_ptr<V_Party> party;
};

}  // namespace tarvel
