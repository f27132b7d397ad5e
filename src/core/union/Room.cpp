#include "union/Room.h"

#include <algorithm>

namespace tarvel {

namespace {
constexpr std::uint64_t SCATTER = 0x9E3779B97F4A7C15ULL; // spreads addresses that lie at even steps
constexpr int ADDRESS_BITS = 64;
} // namespace

// Defined inline here, where all their callers are, so that they are built into them.
inline std::size_t Room::firstSlotOf(const QChar* data)
{
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
    return static_cast<std::size_t>((address * SCATTER) >> (ADDRESS_BITS - NAME_SLOT_BITS));
}

inline std::optional<std::size_t> Room::indexOf(const QString& name) const
{
    // A message is named with the vocabulary's own text, whose storage finds its list; a name
    // built elsewhere is read.
    const QChar* const data = name.constData();
    for (std::size_t slot = firstSlotOf(data); slots_[slot].data != nullptr; slot = (slot + 1) % NAME_SLOTS)
        if (slots_[slot].data == data && slots_[slot].size == name.size())
            return slots_[slot].index;
    return indexByContents(name);
}

std::optional<std::size_t> Room::indexByContents(const QString& name) const
{
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].first == name)
            return i;
    return std::nullopt;
}

void Room::place(const QString& name, std::size_t index)
{
    if (placed_ == NAMES_PLACED)
        return;
    std::size_t slot = firstSlotOf(name.constData());
    while (slots_[slot].data != nullptr)
        slot = (slot + 1) % NAME_SLOTS;
    slots_[slot] = {name.constData(), name.size(), index};
    ++placed_;
}

Room::Entries* Room::listenersOf(const QString& name)
{
    const auto index = indexOf(name);
    return index ? &listeners_[*index].second : nullptr;
}

const Room::Entries* Room::listenersOf(const QString& name) const
{
    const auto index = indexOf(name);
    return index ? &listeners_[*index].second : nullptr;
}

void Room::addEventListener(const QString& name, const void* owner, Listener listener)
{
    Entries* found = listenersOf(name);
    if (found == nullptr) {
        place(name, listeners_.size());
        found = &listeners_.emplace_back(name, Entries{}).second;
    }
    auto& list = *found;
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const auto& e) { return e->owner == owner && e->removedAt == LIVE; });
    if (!known)
        list.push_back(std::make_unique<Entry>(Entry{owner, std::move(listener)}));
}

void Room::removeEventListener(const QString& name, const void* owner)
{
    Entries* found = listenersOf(name);
    if (found == nullptr)
        return;
    auto& list = *found;
    if (depth_ == 0) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e->owner == owner; }),
                   list.end());
        return;
    }
    // A delivery may be calling it right now, or may still have to: it stays where it is.
    for (const auto& entry : list) {
        if (entry->owner == owner && entry->removedAt == LIVE) {
            entry->removedAt = deliveries_;
            removedDuringDelivery_ = true;
        }
    }
}

void Room::dropRemoved()
{
    removedDuringDelivery_ = false;
    for (auto& [name, list] : listeners_)
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removedAt != LIVE; }),
            list.end());
}

bool Room::hasEventListener(const QString& name) const
{
    const Entries* list = listenersOf(name);
    return list != nullptr &&
           std::any_of(list->begin(), list->end(), [](const auto& e) { return e->removedAt == LIVE; });
}

bool Room::hasEventListener(const QString& name, const void* owner) const
{
    const Entries* list = listenersOf(name);
    return list != nullptr && std::any_of(list->begin(), list->end(), [&](const auto& e) {
               return e->owner == owner && e->removedAt == LIVE;
           });
}

void Room::dispatchEvent(const RoomMessage& message)
{
    if (observer_)
        observer_(message);
    const auto index = indexOf(message.type);
    if (!index || listeners_[*index].second.empty())
        return;
    // The listeners as they stand now: those added during this delivery sit past this count
    // and wait for the next one. No listener leaves a list before the outermost delivery ends.
    const std::size_t count = listeners_[*index].second.size();
    const std::uint64_t delivery = ++deliveries_;
    struct Depth {
        Room& room;
        explicit Depth(Room& r) : room(r) { ++room.depth_; }
        ~Depth()
        {
            if (--room.depth_ == 0 && room.removedDuringDelivery_)
                room.dropRemoved();
        }
    } inDelivery(*this);
    // A delivery nested in this one may add names to listeners_: each step looks its list up.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *listeners_[*index].second[i];
        if (entry.removedAt == LIVE || entry.removedAt >= delivery)
            entry.listener(message);
    }
}

void Room::sendMessage(const QString& name, bool, const void*, std::initializer_list<PayloadValue> values)
{
    RoomMessage message{name, {}};
    int n = 1;
    for (const auto& value : values) {
        if (n > 5)
            break;
        message.data.var(n++) = value;
    }
    dispatchEvent(message);
}

} // namespace tarvel
