#include "cards/C_card.h"

namespace tarvel {

C_card::C_card(const CardIdentity& identity)
    : soort(identity.soort), value(identity.value), naam(identity.naam), voorkant(identity.texture)
{
    // Named by the face that shows, so a reader of the screen learns no card lying face down.
    voorkant.accessibleName = naam;
    achterkant.accessibleName = ACHTERKANT_NAAM;
    addChild(&voorkant);
}

void C_card::omDraaienNaarAchterkant()
{
    addChild(&achterkant);
    achterkant.visible = true;
    voorkant.visible = false;
}

void C_card::omDraaienNaarVoorkant(bool)
{
    addChild(&voorkant);
    achterkant.visible = false;
    voorkant.visible = true;
}

void C_card::makeClickable()
{
    addChild(&voorkant);
}

} // namespace tarvel
