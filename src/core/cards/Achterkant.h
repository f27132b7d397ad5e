// The back of a table-side card: a container holding the one back picture every card shares.
#pragma once

#include "scene/Node.h"

#include <QString>

namespace tarvel {

class Achterkant : public scene::Node {
public:
    static inline const QString TEXTURE = QStringLiteral("achterkant");

    Achterkant();

    scene::Node img{Kind::Picture};
};

} // namespace tarvel
