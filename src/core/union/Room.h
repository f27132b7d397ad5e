// The in-process room that carries the table's messages between the four seats.
// Delivery is synchronous and re-entrant: a message sent from inside a listener reaches all
// its listeners before the sending listener goes on (depth first).
#pragma once

#include "union/AttributeTable.h"
#include "union/IClient.h"
#include "union/Payload.h"

#include <QHash>

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvel {

class Room {
public:
    using Listener = std::function<void(const RoomMessage&)>;

    Room() = default;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    void join(IClient* client) { occupants_.push_back(client); }
    const std::vector<IClient*>& getOccupants() const { return occupants_; }

    // The three flags of the networked room are accepted and ignored.
    void setAttribute(const QString& name, const QString& value, bool = false, bool = false, bool = false)
    {
        attributes_.set(name, value);
    }
    std::optional<QString> getAttribute(const QString& name) const { return attributes_.get(name); }

    // A listener is known by its owner and the message name: adding the same pair again
    // changes nothing, and the pair removes it. A listener removed during a delivery is still
    // called by that delivery if it was not reached yet, so its owner must outlive the delivery.
    void addEventListener(const QString& name, const void* owner, Listener listener);
    void removeEventListener(const QString& name, const void* owner);
    bool hasEventListener(const QString& name) const;
    bool hasEventListener(const QString& name, const void* owner) const;

    void dispatchEvent(const RoomMessage& message);
    // Packs up to five values into var1 to var5 (later ones are dropped) and delivers at once.
    // includeSelf and filters are accepted and ignored.
    void sendMessage(const QString& name, bool includeSelf = false, const void* filters = nullptr,
                     std::initializer_list<PayloadValue> values = {});
    void sendMessage(const QString& name, std::initializer_list<PayloadValue> values)
    {
        sendMessage(name, false, nullptr, values);
    }

    // Sees every message as it is dispatched, before its listeners; for the transcript.
    void setMessageObserver(Listener observer) { observer_ = std::move(observer); }

private:
    struct Entry {
        const void* owner;
        Listener listener;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;
    Entries* listenersOf(const QString& name);
    const Entries* listenersOf(const QString& name) const;

    std::vector<IClient*> occupants_;
    AttributeTable attributes_;
    // The dozen message names, each with its listeners in the order they were added. A name
    // is never dropped, so its text's storage stays its own while the room lives.
    std::vector<std::pair<QString, Entries>> listeners_;
    // Where each name of listeners_ is in it, by the storage of the name's text.
    std::unordered_map<const QChar*, std::size_t> byStorage_;
    Listener observer_;
    // The listeners that each delivery in progress calls, one list per depth of re-entrant
    // delivery: the lists as they stood when each began. Kept from one delivery to the next.
    std::vector<std::vector<Entry*>> deliveries_;
    std::size_t depth_ = 0;
    // Listeners removed while a delivery runs; they live on until the outermost one ends.
    Entries removed_;
};

} // namespace tarvel
