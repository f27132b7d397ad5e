// Names and values in the order the names were first set; the client's and the room's table.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvel {

class AttributeTable {
public:
    void set(const QString& name, const QString& value);
    std::optional<QString> get(const QString& name) const;
    const QStringList& names() const { return attributes_; }
    const QStringList& values() const { return values_; }

private:
    QStringList attributes_;
    QStringList values_;
};

} // namespace tarvel
