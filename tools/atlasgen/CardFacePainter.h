// Draws the 52 card faces: blank, corner indices, and pips, a big ace or a court picture.
#pragma once

#include "SuitShapes.h"

#include <QImage>
#include <QString>

class QPainter;

namespace atlasgen {

// Card values as the game counts them: 2 to 10, then Boer 11, Koningin 12, Koning 13, Aas 14.
inline constexpr int BOER = 11;
inline constexpr int KONINGIN = 12;
inline constexpr int KONING = 13;
inline constexpr int AAS = 14;

// The value named by a rank word of a face texture name ("2" ... "10", "Boer", ..., "Aas").
int valueFromRankWord(const QString& word);

// The letter in the corner: the number, or B (boer), V (vrouw), H (heer) and A (aas) as on
// Flemish decks.
QString indexLabel(int value);

QImage paintCardFace(Suit suit, int value, double pixelRatio);
// The same face drawn in card design units (CARD_RECT) wherever the painter has been placed.
void paintCardFaceDesign(QPainter& painter, Suit suit, int value);

// The white card with its grey edge, also the ground of the application icon's cards.
void paintCardBlank(QPainter& painter);

} // namespace atlasgen
