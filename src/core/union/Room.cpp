#include "union/Room.h"

#include "union/SharedText.h"

#include <algorithm>

namespace tarvel {

Room::Entries* Room::listenersOf(const QString& name)
{
    // A message is named with the vocabulary's own text, whose storage finds its list; a name
    // built elsewhere is read.
    const auto known = byStorage_.find(name.constData());
    if (known != byStorage_.end() && sharesText(listeners_[known->second].first, name))
        return &listeners_[known->second].second;
    const auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == name; });
    return it != listeners_.end() ? &it->second : nullptr;
}

const Room::Entries* Room::listenersOf(const QString& name) const
{
    return const_cast<Room*>(this)->listenersOf(name);
}

void Room::addEventListener(const QString& name, const void* owner, Listener listener)
{
    Entries* found = listenersOf(name);
    if (found == nullptr) {
        byStorage_.emplace(name.constData(), listeners_.size());
        found = &listeners_.emplace_back(name, Entries{}).second;
    }
    auto& list = *found;
    const bool known =
        std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->owner == owner; });
    if (!known)
        list.push_back(std::make_unique<Entry>(Entry{owner, std::move(listener)}));
}

void Room::removeEventListener(const QString& name, const void* owner)
{
    Entries* found = listenersOf(name);
    if (found == nullptr)
        return;
    auto& list = *found;
    const auto gone =
        std::stable_partition(list.begin(), list.end(), [&](const auto& e) { return e->owner != owner; });
    if (depth_ > 0)
        std::move(gone, list.end(), std::back_inserter(removed_));
    list.erase(gone, list.end());
}

bool Room::hasEventListener(const QString& name) const
{
    const Entries* list = listenersOf(name);
    return list != nullptr && !list->empty();
}

bool Room::hasEventListener(const QString& name, const void* owner) const
{
    const Entries* list = listenersOf(name);
    return list != nullptr &&
           std::any_of(list->begin(), list->end(), [&](const auto& e) { return e->owner == owner; });
}

void Room::dispatchEvent(const RoomMessage& message)
{
    if (observer_)
        observer_(message);
    const Entries* list = listenersOf(message.type);
    if (list == nullptr || list->empty())
        return;
    // The list as it stands now: listeners added during this delivery wait for the next one.
    const std::size_t depth = depth_;
    if (deliveries_.size() <= depth)
        deliveries_.emplace_back();
    std::vector<Entry*>& snapshot = deliveries_[depth];
    snapshot.clear();
    for (const auto& entry : *list)
        snapshot.push_back(entry.get());
    struct Depth {
        Room& room;
        explicit Depth(Room& r) : room(r) { ++room.depth_; }
        ~Depth()
        {
            if (--room.depth_ == 0)
                room.removed_.clear();
        }
    } inDelivery(*this);
    // A delivery nested in this one may add lists to deliveries_: each step looks its list up.
    for (std::size_t i = 0; i < deliveries_[depth].size(); ++i)
        deliveries_[depth][i]->listener(message);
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
