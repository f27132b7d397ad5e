#include "cards/C_card.h"

namespace tarvel {

C_card::C_card(const CardIdentity& identity)
    : soort(identity.soort), value(identity.value), naam(identity.naam), voorkant(identity.texture)
{
    accessibleName = naam;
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
