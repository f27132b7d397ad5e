// What a Party needs from the table master that owns it; TableMain implements it.
#pragma once

#include "base/RecordNames.h"

#include <QString>

namespace tarvel {

struct ViewConstants;

class PartyHost {
public:
    virtual ~PartyHost() = default;
    // The role of the human's seat: only a "MASTER" announces turns.
    virtual const QString& selfRole() const = 0;
    // The seat whose client has this identifier, or nullptr.
    virtual Player* getClientPlayer(const QString& id) const = 0;
    // Puts the green square on the seat with this client identifier.
    virtual void zetGroenVierkant(const QString& id) = 0;
    // The same for a seat at hand, which needs no look-up.
    virtual void zetGroenVierkant(const Player& seat) = 0;
    // The table's registry: the room, the human's client, the clock and usage tracking.
    virtual ViewConstants& viewConstants() const = 0;
};

} // namespace tarvel
