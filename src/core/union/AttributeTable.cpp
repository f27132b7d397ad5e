/*
 * Keeps two parallel lists in which a name and its value share an index; setting a known name
 * overwrites in place, so names stay unique.
 */
#include "union/AttributeTable.h"

namespace tarvel {

void AttributeTable::set(const QString& name, const QString& value)
{
    const qsizetype at = attributes_.lastIndexOf(name);
    if (at < 0) {
        attributes_.append(name);
        values_.append(value);
    } else {
        values_[at] = value;
    }
}

std::optional<QString> AttributeTable::get(const QString& name) const
{
    const qsizetype at = attributes_.lastIndexOf(name);
    if (at < 0)
        return std::nullopt;
    return values_.at(at);
}

} // namespace tarvel
