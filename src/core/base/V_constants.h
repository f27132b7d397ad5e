// The computer side's registry: shared by the three computer agents of one table.
#pragma once

#include "base/Constants.h"
#include "base/RecordNames.h"

namespace tarvel {

class Room;

struct V_constants : TableVocabulary {
    Room* room = nullptr;
    // Each agent makes a deck and puts it here, so the three agents share the last one.
    V_Deck* deck = nullptr;
};

} // namespace tarvel
