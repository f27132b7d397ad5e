// The table side's record of one seat: its client, its number, its running score and hand.
#pragma once

#include "scene/Node.h"

#include "union/IClient.h"
#include "union/SharedText.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvel {

class C_card;

// Seats 0 to 3; play, dealing and bidding go up and wrap from seat 3 to seat 0.
inline constexpr int SEAT_COUNT = 4;
inline int wrapSeat(int seat)
{
    return ((seat % SEAT_COUNT) + SEAT_COUNT) % SEAT_COUNT;
}

class Player {
public:
    // The name and the role are read from the client here, once.
    Player(int i, IClient* client);

    const std::optional<QString>& role() const { return _role; }
    // The seat's client identifier, or an empty text for a seat without a client.
    const QString& clientID() const { return clientID_; }
    // Whether the seat's client identifier is this one, without copying it.
    bool hasClientID(const QString& id) const { return sameClientID(clientID_, id); }

    std::optional<QString> name;
    IClient* client = nullptr;
    int i = 0;
    // Running score over the whole party.
    int points = 0;
    // The hand, in hand order.
    std::vector<C_card*> cards;
    // The seat's anchor on the screen.
    scene::Point position;

private:
    std::optional<QString> _role;
    // A client keeps its identifier for life: it is read once with the name and the role.
    QString clientID_;
};

} // namespace tarvel
