#include "union/Room.h"

#include <algorithm>

namespace tarvel {

void Room::addEventListener(const QString& name, const void* owner, Listener listener)
{
    auto& list = listeners_[name];
    const bool known = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->owner == owner; });
    if (!known)
        list.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
}

void Room::removeEventListener(const QString& name, const void* owner)
{
    const auto it = listeners_.find(name);
    if (it == listeners_.end())
        return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e->owner == owner; }),
               list.end());
}

bool Room::hasEventListener(const QString& name) const
{
    const auto it = listeners_.find(name);
    return it != listeners_.end() && !it->second.empty();
}

bool Room::hasEventListener(const QString& name, const void* owner) const
{
    const auto it = listeners_.find(name);
    return it != listeners_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [&](const auto& e) { return e->owner == owner; });
}

void Room::dispatchEvent(const RoomMessage& message)
{
    if (observer_)
        observer_(message);
    const auto it = listeners_.find(message.type);
    if (it == listeners_.end())
        return;
    // The list as it stands now: listeners added during this delivery wait for the next one.
    const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    for (const auto& entry : snapshot)
        entry->listener(message);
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

}  // namespace tarvel
