// The in-process room that carries the table's messages between the four seats.
// Delivery is synchronous and re-entrant: a message sent from inside a listener reaches all
// its listeners before the sending listener goes on (depth first).
#pragma once

#include "union/AttributeTable.h"
#include "union/IClient.h"
#include "union/Payload.h"

#include <QHash>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

    // How many messages have been dispatched so far: a count that moves whenever the table does.
    std::uint64_t deliveries() const { return deliveries_; }
    // Sees every message as it is dispatched, before its listeners; for the transcript.
    void setMessageObserver(Listener observer) { observer_ = std::move(observer); }

private:
    // No delivery has begun before the first one: a listener still live was removed at none.
    static constexpr std::uint64_t LIVE = 0;

    struct Entry {
        const void* owner;
        Listener listener;
        // The last delivery begun when the listener was removed during a delivery, or LIVE.
        // Deliveries begun up to then still call it; it leaves its list once the outermost ends.
        std::uint64_t removedAt = LIVE;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;
    // Where the name's list is in listeners_, or nothing.
    std::optional<std::size_t> indexOf(const QString& name) const;
    // The slow half of indexOf, for a name whose text is not the one its list was made with.
    std::optional<std::size_t> indexByContents(const QString& name) const;
    Entries* listenersOf(const QString& name);
    const Entries* listenersOf(const QString& name) const;
    // Drops the listeners removed during the deliveries that have just ended.
    void dropRemoved();

    // Where a name's text is stored, how long it is and where its list is in listeners_: an
    // open table of slots found from the storage's address. Names past its room are read.
    struct NameSlot {
        const QChar* data = nullptr;
        qsizetype size = 0;
        std::size_t index = 0;
    };
    static constexpr int NAME_SLOT_BITS = 5;
    static constexpr std::size_t NAME_SLOTS = std::size_t{1} << NAME_SLOT_BITS;
    static constexpr std::size_t NAMES_PLACED = NAME_SLOTS / 2;
    static std::size_t firstSlotOf(const QChar* data);
    void place(const QString& name, std::size_t index);

    std::vector<IClient*> occupants_;
    AttributeTable attributes_;
    // The dozen message names, each with its listeners in the order they were added. A name
    // is never dropped, so its text's storage stays its own while the room lives.
    std::vector<std::pair<QString, Entries>> listeners_;
    std::array<NameSlot, NAME_SLOTS> slots_{};
    std::size_t placed_ = 0;
    Listener observer_;
    // How many deliveries have begun, counting the one in progress; and how deep they nest.
    std::uint64_t deliveries_ = 0;
    std::size_t depth_ = 0;
    bool removedDuringDelivery_ = false;
};

} // namespace tarvel
