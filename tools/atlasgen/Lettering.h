// Letters and numbers as outlines fitted into a box, so indices come out the same size for every rank.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace atlasgen {

// The text's outline scaled so its ink is exactly the box's height, centred in the box, and
// narrowed (never widened beyond its own proportions) when it would be wider than the box.
QPainterPath fittedText(const QString& text, const QRectF& box);

// The family the outlines are taken from; the generator warns when the system substitutes another.
QString letteringFamily();
bool letteringFamilyAvailable();

} // namespace atlasgen
