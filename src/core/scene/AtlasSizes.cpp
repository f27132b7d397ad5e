#include "scene/AtlasSizes.h"

#include <QHash>

namespace scene {

namespace {
using Sizes = QHash<QString, PictureSize>;

// Every name the atlas holds with its size; where two rules would name the same picture, the
// first one given stands.
Sizes makeSizes()
{
    Sizes sizes;
    const auto add = [&sizes](const QString& name, PictureSize size) {
        if (!sizes.contains(name))
            sizes.insert(name, size);
    };
    add(QStringLiteral("achterkant"), CARD_SIZE);
    add(QStringLiteral("table"), TABLE_SIZE);
    add(QStringLiteral("redCarpet500x500"), CARPET_SIZE);
    add(QStringLiteral("selectievierkant"), SELECTIEVIERKANT_SIZE);
    add(CARD_SHADOW_TEXTURE,
        PictureSize{CARD_SIZE.width + 2 * EFFECT_MARGIN, CARD_SIZE.height + 2 * EFFECT_MARGIN});
    for (const char* suit : FACE_SUIT_WORDS) {
        const QString s = QLatin1String(suit);
        add(s, SMALL_SUIT_SIZE);
        add(s + QLatin1String("Big"), BIG_SUIT_SIZE);
        add(glowTextureFor(s + QLatin1String("Big")),
            PictureSize{BIG_SUIT_SIZE.width + 2 * EFFECT_MARGIN, BIG_SUIT_SIZE.height + 2 * EFFECT_MARGIN});
        for (const char* rank : FACE_RANK_WORDS)
            add(s + QLatin1String(rank), CARD_SIZE);
    }
    return sizes;
}
} // namespace

std::optional<PictureSize> pictureSize(const QString& texture)
{
    // Made once for the process and only read after, from any table's thread.
    static const Sizes sizes = makeSizes();
    const auto it = sizes.constFind(texture);
    if (it == sizes.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace scene
