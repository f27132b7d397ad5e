// The atlas's table of contents: names come from the game's own size table, pictures from the painters.
#include "AtlasContents.h"

#include "BakedEffects.h"
#include "CardBack.h"
#include "CardFacePainter.h"
#include "SymbolArt.h"
#include "TableArt.h"
#include "scene/AtlasSizes.h"

namespace atlasgen {

namespace {

// Fixes which pictures go into the atlas and ties each name to the painter that makes it.
// requiredPictureNames builds the list, and paintAllPictures walks it, letting paintNamed paint
// each entry at the given ratio. The list and the branches of paintNamed must stay in step: a name
// added to one needs its counterpart in the other.
const QString BACK = QStringLiteral("achterkant");
const QString TABLE = QStringLiteral("table");
const QString CARPET = QStringLiteral("redCarpet500x500");
const QString MARKER = QStringLiteral("selectievierkant");
const QString BIG = QStringLiteral("Big");

QImage paintNamed(const QString& name, double ratio)
{
    if (name == BACK)
        return paintCardBack(ratio);
    if (name == TABLE)
        return paintTable(ratio);
    if (name == CARPET)
        return paintCarpetTile(ratio);
    if (name == MARKER)
        return paintSelectievierkant(ratio);
    if (name == scene::CARD_SHADOW_TEXTURE)
        return paintCardShadow(ratio);
    for (const char* word : scene::FACE_SUIT_WORDS) {
        const QString suitWord = QLatin1String(word);
        const Suit suit = suitFromWord(suitWord);
        if (name == suitWord)
            return paintSmallSuit(suit, ratio);
        if (name == suitWord + BIG)
            return paintBigSuit(suit, ratio);
        if (name == scene::glowTextureFor(suitWord + BIG))
            return paintBigSuitGlow(suit, ratio);
        // Reached only when the exact suit names above did not match. What follows the suit must
        // be a rank word; anything else gives 0 and the search goes on with the next suit.
        if (name.startsWith(suitWord)) {
            const int value = valueFromRankWord(name.mid(suitWord.size()));
            if (value != 0)
                return paintCardFace(suit, value, ratio);
        }
    }
    // A name that no branch knows yields a null image, which still keeps its place in the list.
    return {};
}

} // namespace

QStringList requiredPictureNames()
{
    // With four suits and thirteen ranks this makes 52 faces, 5 single pictures and 12 suit
    // pictures: 69 names.
    QStringList names;
    for (const char* suit : scene::FACE_SUIT_WORDS)
        for (const char* rank : scene::FACE_RANK_WORDS)
            names << QLatin1String(suit) + QLatin1String(rank);
    names << BACK << TABLE << CARPET << MARKER << scene::CARD_SHADOW_TEXTURE;
    for (const char* suit : scene::FACE_SUIT_WORDS) {
        const QString big = QLatin1String(suit) + BIG;
        names << QLatin1String(suit) << big << scene::glowTextureFor(big);
    }
    return names;
}

std::vector<Picture> paintAllPictures(double pixelRatio)
{
    std::vector<Picture> pictures;
    for (const QString& name : requiredPictureNames())
        pictures.push_back({name, paintNamed(name, pixelRatio)});
    return pictures;
}

} // namespace atlasgen
