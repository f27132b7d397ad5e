/*
 * Gives the back node its fixed picture and hangs it inside.
 */
#include "cards/Achterkant.h"

namespace tarvel {

Achterkant::Achterkant()
{
    img.setTexture(TEXTURE);
    addChild(&img);
}

} // namespace tarvel
