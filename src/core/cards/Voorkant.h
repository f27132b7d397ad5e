// The face of a table-side card: a container holding the card's face picture.
#pragma once

#include "scene/Node.h"

#include <QString>

namespace tarvel {

class Voorkant : public scene::Node {
public:
    explicit Voorkant(const QString& texture);

    // The face picture. It always carries the card shadow, so a card stands out from the table.
    scene::Node img{Kind::Picture};

    // Shows another face picture.
    void setImg(const QString& texture);
};

} // namespace tarvel
