// The in-process client of one seat.
#pragma once

#include "union/AttributeTable.h"
#include "union/IClient.h"

namespace platform {
class Random;
}

namespace tarvel {

class Client : public IClient {
public:
    // The identifier is "ID", the wall clock's milliseconds part and a random fraction.
    Client(int wallClockMillisecond, platform::Random& random);
    explicit Client(QString clientID) : clientID_(std::move(clientID)) {}

    const QString& getClientID() const override { return clientID_; }
    std::optional<QString> getAttribute(const QString& name) const override { return attributes_.get(name); }
    void setAttribute(const QString& name, const QString& value) override { attributes_.set(name, value); }

    static QString makeClientID(int wallClockMillisecond, double randomFraction);

private:
    QString clientID_;
    AttributeTable attributes_;
};

} // namespace tarvel
