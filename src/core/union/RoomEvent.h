// The occupancy events of a networked room. Joining this in-process room is immediate and
// silent, so none of them is ever sent; they exist for the vocabulary.
#pragma once

#include <QString>

namespace tarvel {

struct RoomEvent {
    static inline const QString JOIN_RESULT = QStringLiteral("JOIN_RESULT");
    static inline const QString ADD_OCCUPANT = QStringLiteral("ADD_OCCUPANT");
    static inline const QString REMOVE_OCCUPANT = QStringLiteral("REMOVE_OCCUPANT");
    static QString getStatus() { return QStringLiteral("SUCCESS"); }
};

} // namespace tarvel
