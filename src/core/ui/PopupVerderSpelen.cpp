/*
 * Asks whether to continue an unfinished party or begin a new one, and passes the choice to one of
 * two callbacks. Both answers take the same path: takeAnswer() has to agree, the popup closes, and
 * then the callback runs if one was given.
 */
#include "ui/PopupVerderSpelen.h"

namespace tarvel {

PopupVerderSpelen::PopupVerderSpelen(ViewConstants& vc, PopUpManager& manager, int spelletjes,
                                     std::function<void()> verder, std::function<void()> nieuw,
                                     QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupVerderSpelen"), parent), spelletjes_(spelletjes),
      verder_(std::move(verder)), nieuw_(std::move(nieuw))
{
}

QString PopupVerderSpelen::text() const
{
    if (spelletjes_ == 0)
        return QStringLiteral("Het vorige spel is nog niet uitgespeeld.");
    // One game needs the singular "er is 1 spelletje"; from there on the count fills %1 in the
    // plural sentence.
    if (spelletjes_ == 1)
        return QStringLiteral("Het vorige spel is nog niet uitgespeeld: er is 1 spelletje gespeeld.");
    return QStringLiteral("Het vorige spel is nog niet uitgespeeld: er zijn %1 spelletjes gespeeld.")
        .arg(spelletjes_);
}

// The choice is made before the party starts: it is no input of a party.
void PopupVerderSpelen::verder()
{
    if (!takeAnswer())
        return;
    close();
    if (verder_)
        verder_();
}

void PopupVerderSpelen::nieuw()
{
    if (!takeAnswer())
        return;
    close();
    if (nieuw_)
        nieuw_();
}

} // namespace tarvel
