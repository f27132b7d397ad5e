#include "scene/AtlasSizes.h"

namespace scene {

std::optional<PictureSize> pictureSize(const QString& texture)
{
    if (texture == QLatin1String("achterkant"))
        return CARD_SIZE;
    if (texture == QLatin1String("table"))
        return TABLE_SIZE;
    if (texture == QLatin1String("redCarpet500x500"))
        return CARPET_SIZE;
    if (texture == QLatin1String("selectievierkant"))
        return SELECTIEVIERKANT_SIZE;
    if (texture == CARD_SHADOW_TEXTURE)
        return PictureSize{CARD_SIZE.width + 2 * EFFECT_MARGIN, CARD_SIZE.height + 2 * EFFECT_MARGIN};
    for (const char* suit : FACE_SUIT_WORDS) {
        const QString s = QLatin1String(suit);
        if (texture == s)
            return SMALL_SUIT_SIZE;
        if (texture == s + QLatin1String("Big"))
            return BIG_SUIT_SIZE;
        if (texture == glowTextureFor(s + QLatin1String("Big")))
            return PictureSize{BIG_SUIT_SIZE.width + 2 * EFFECT_MARGIN, BIG_SUIT_SIZE.height + 2 * EFFECT_MARGIN};
        for (const char* rank : FACE_RANK_WORDS)
            if (texture == s + QLatin1String(rank))
                return CARD_SIZE;
    }
    return std::nullopt;
}

}  // namespace scene
