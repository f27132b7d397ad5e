// Hands an input of a save to the control that took it, on a table brought to the moment it
// was taken: the same button of the same dialog, the same touch of the same card.
#pragma once

#include "base/InputJournal.h"

namespace tarvel {

class TableContext;

// False when that control is not there: the table has gone another way than the save.
bool applyInput(TableContext& context, const PlayerInput& input);

} // namespace tarvel
