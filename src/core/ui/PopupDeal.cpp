/*
 * Picks a start value for the slider, keeps later values within its bounds, and on deal passes the
 * value to the input scope before the table deals.
 */
#include "ui/PopupDeal.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "platform/Random.h"
#include "ui/TableServices.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

PopupDeal::PopupDeal(ViewConstants& vc, PopUpManager& manager, TableServices& table, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupDeal"), parent), table_(table)
{
    const double draw = vc.random != nullptr ? vc.random->next() : 0;
    // Without a random source the draw is 0 and the slider starts at FIRST_START_VALUE.
    sliderCoupeer_ = FIRST_START_VALUE + static_cast<int>(std::floor(draw * START_VALUES));
}

void PopupDeal::setSliderCoupeer(double value)
{
    // Clamped before the comparison, so pushing past an end already reached emits no signal.
    value = std::clamp<double>(value, SLIDER_MINIMUM, SLIDER_MAXIMUM);
    if (value == sliderCoupeer_)
        return;
    sliderCoupeer_ = value;
    emit sliderCoupeerChanged();
}

void PopupDeal::deal()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take({InputKind::Deal, {static_cast<double>(sliderCoupeer_)}});
    close();
    table_.deal();
}

} // namespace tarvel
