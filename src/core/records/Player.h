// One seat as either side records it: its client, its number and the hand. The table side's
// record also keeps the seat's running score and its anchor on the screen.
#pragma once

#include "base/RecordNames.h"
#include "scene/Node.h"
#include "union/IClient.h"
#include "union/SharedText.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvel {

// Seats 0 to 3; play, dealing and bidding go up and wrap from seat 3 to seat 0.
inline constexpr int SEAT_COUNT = 4;
inline int wrapSeat(int seat)
{
    return ((seat % SEAT_COUNT) + SEAT_COUNT) % SEAT_COUNT;
}

// What only one side keeps of a seat: nothing on the computer side.
template <typename Card> struct SeatExtras {
};

template <> struct SeatExtras<C_card> {
    // Running score over the whole party.
    int points = 0;
    // The seat's anchor on the screen.
    scene::Point position;
};

template <typename Card> class PlayerOf : public SeatExtras<Card> {
public:
    // The name and the role are read from the client here, once: the agents make their records
    // before the human's client has any attributes.
    PlayerOf(int i, IClient* client);

    const std::optional<QString>& role() const { return _role; }
    // The seat's client identifier, or an empty text for a seat without a client.
    const QString& clientID() const { return clientID_; }
    // Whether the seat's client identifier is this one, without copying it.
    bool hasClientID(const QString& id) const { return sameClientID(clientID_, id); }

    std::optional<QString> name;
    IClient* client = nullptr;
    int i = 0;
    // The hand: in hand order on the table side; in deck order, and only the agent's own seat,
    // on the computer side.
    std::vector<Card*> cards;

private:
    std::optional<QString> _role;
    // A client keeps its identifier for life: it is read once with the name and the role.
    QString clientID_;
};

extern template class PlayerOf<C_card>;
extern template class PlayerOf<V_card>;

} // namespace tarvel
