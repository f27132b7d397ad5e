/*
 * Gives the picture its texture and shadow before it joins the container.
 */
#include "cards/Voorkant.h"

namespace tarvel {

Voorkant::Voorkant(const QString& texture)
{
    setImg(texture);
    addChild(&img);
}

void Voorkant::setImg(const QString& texture)
{
    img.setTexture(texture);
    img.dropShadow = true;
}

} // namespace tarvel
