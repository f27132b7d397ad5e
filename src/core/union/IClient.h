// A seat's client in the room: an identifier and a table of text attributes.
#pragma once

#include <QString>

#include <optional>

namespace tarvel {

class IClient {
public:
    virtual ~IClient() = default;
    virtual const QString& getClientID() const = 0;
    virtual std::optional<QString> getAttribute(const QString& name) const = 0;
    virtual void setAttribute(const QString& name, const QString& value) = 0;
};

} // namespace tarvel
