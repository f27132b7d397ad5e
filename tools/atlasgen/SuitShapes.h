// The four suit shapes as vector outlines, and the two ink colours of a deck.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

namespace atlasgen {

enum class Suit { Harten, Schoppen, Ruiten, Klaveren };

// The suit named by the word that starts a face texture name ("harten", "schoppen", ...).
Suit suitFromWord(const QString& word);
bool isRed(Suit suit);
QColor suitColor(Suit suit);

// The outline of a suit, centred on the origin, fitting a box of SUIT_PATH_BOX on each side.
inline constexpr double SUIT_PATH_BOX = 100.0;
const QPainterPath& suitPath(Suit suit);

// The outline moved to centre and scaled to be `size` high, turned over when upsideDown (the
// lower half of a card shows its pips the other way up).
QPainterPath suitPathAt(Suit suit, QPointF centre, double size, bool upsideDown = false);

// A plain pip in the suit's ink.
void paintPip(QPainter& painter, Suit suit, QPointF centre, double size, bool upsideDown = false);

} // namespace atlasgen
