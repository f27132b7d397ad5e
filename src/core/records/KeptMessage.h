// A room message the table sends over and over with other fields, such as the turn messages:
// kept between sends instead of made and dropped each time. The room delivers a message at
// once and nobody keeps it; a send made while the kept one is being delivered gets a message
// of its own, so the listeners still to come read the fields as they were sent.
#pragma once

#include "union/Payload.h"
#include "union/Room.h"

#include <QString>

namespace tarvel {

class KeptMessage {
public:
    explicit KeptMessage(const QString& type) : message_{type, {}} {}
    KeptMessage(const KeptMessage&) = delete;
    KeptMessage& operator=(const KeptMessage&) = delete;

    // fill(Payload&) sets the fields; every send sets the same ones.
    template <typename Fill> void send(Room& room, Fill&& fill)
    {
        if (inDelivery_) {
            RoomMessage own{message_.type, {}};
            fill(own.data);
            room.dispatchEvent(own);
            return;
        }
        fill(message_.data);
        struct Delivery {
            bool& flag;
            explicit Delivery(bool& f) : flag(f) { flag = true; }
            ~Delivery() { flag = false; }
        } delivery(inDelivery_);
        room.dispatchEvent(message_);
    }

private:
    RoomMessage message_;
    bool inDelivery_ = false;
};

} // namespace tarvel
