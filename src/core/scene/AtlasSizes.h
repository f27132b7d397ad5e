// The logical size of every picture in the card atlas. The artwork generator draws each
// picture at this size times ATLAS_PIXEL_RATIO; the table lays itself out with these sizes.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace scene {

struct PictureSize {
    double width;
    double height;
};

// The atlas is drawn at twice the logical size so cards stay sharp when zoomed or magnified.
inline constexpr double ATLAS_PIXEL_RATIO = 2.0;

// Thirteen cards at the narrowest hand spacing (W / 13 on a 720-wide stage) must fit the stage.
inline constexpr PictureSize CARD_SIZE{60, 87};
inline constexpr PictureSize TABLE_SIZE{318, 250};
inline constexpr PictureSize CARPET_SIZE{500, 500};
// Centred on a computer seat's card stack, which lies 50 right of and 49 below the square's corner.
inline constexpr PictureSize SELECTIEVIERKANT_SIZE{160, 186};
inline constexpr PictureSize BIG_SUIT_SIZE{80, 80};
inline constexpr PictureSize SMALL_SUIT_SIZE{24, 24};
// Baked effects extend past the picture they belong to by this margin on every side.
inline constexpr double EFFECT_MARGIN = 8;

// Names of the baked effect pictures: a soft black shadow behind every card face and a
// white glow behind each big trump symbol ("hartenBig" -> "hartenBigGlow").
inline const QString CARD_SHADOW_TEXTURE = QStringLiteral("cardShadow");
inline QString glowTextureFor(const QString& texture)
{
    return texture + QStringLiteral("Glow");
}

// Suit words as they start a face texture name, in deck order.
inline constexpr std::array<const char*, 4> FACE_SUIT_WORDS{"harten", "schoppen", "ruiten", "klaveren"};
inline constexpr std::array<const char*, 13> FACE_RANK_WORDS{
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "Boer", "Koningin", "Koning", "Aas"};

// Logical size of a named picture, or nothing for a name the atlas does not hold.
std::optional<PictureSize> pictureSize(const QString& texture);

} // namespace scene
