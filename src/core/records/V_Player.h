// The computer side's record of one seat: its client, its number and, for the agent's own seat
// only, the hand in deck order.
#pragma once

#include "union/IClient.h"
#include "union/SharedText.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvel {

struct V_card;

class V_Player {
public:
    // The name and the role are read from the client here, once: the agents make their records
    // before the human's client has any attributes.
    V_Player(int i, IClient* client);

    const std::optional<QString>& role() const { return _role; }
    // The seat's client identifier, or an empty text for a seat without a client.
    const QString& clientID() const { return clientID_; }
    // Whether the seat's client identifier is this one, without copying it.
    bool hasClientID(const QString& id) const { return sameClientID(clientID_, id); }

    std::optional<QString> name;
    IClient* client = nullptr;
    int i = 0;
    std::vector<V_card*> cards;

private:
    std::optional<QString> _role;
    // A client keeps its identifier for life: it is read once with the name and the role.
    QString clientID_;
};

} // namespace tarvel
