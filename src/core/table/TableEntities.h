// The small display objects of the table: a filled rectangle (the dimming layer, the tab-bar
// backdrop) and the green table that cards are played onto.
#pragma once

#include "scene/AtlasSizes.h"
#include "scene/Node.h"

#include <cstdint>

namespace tarvel {

class WitteVierkant : public scene::Node {
public:
    static constexpr std::uint32_t WIT = 0xFFFFFFFF;

    WitteVierkant(double w, double h, std::uint32_t fill = WIT) : scene::Node(Kind::Rectangle)
    {
        width = w;
        height = h;
        color = fill;
    }
};

class Table : public scene::Node {
public:
    static inline const QString TEXTURE = QStringLiteral("table");

    Table()
    {
        picture.setTexture(TEXTURE);
        addChild(&picture);
    }
    // The table's size is that of its picture.
    double tableWidth() const { return picture.width; }
    double tableHeight() const { return picture.height; }

    scene::Node picture{Kind::Picture};
};

} // namespace tarvel
