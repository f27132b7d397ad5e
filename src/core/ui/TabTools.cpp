/*
 * Keeps the state behind the controls of the tools tab and passes its buttons on. A changed
 * confirmation switch or speed is taken as an input, kept in a member, written to the settings and
 * then signalled, in that order; an unchanged value stops before all of this. The buttons go to
 * the table or open a popup, while the slider's state lives in zoom_ alone.
 */
#include "ui/TabTools.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/Popup.h"
#include "ui/PopupInfo.h"
#include "ui/PopupStatistieken.h"
#include "ui/TableServices.h"

#include <algorithm>

namespace tarvel {

namespace {
constexpr int ZOOM_DECIMALS = 2;
}

// The switches and the speed start from the stored settings; the redeal starts offered only when
// the human's seat has the master role.
TabTools::TabTools(ViewConstants& vc, SaveSettings& settings, PopUpManager& manager, TableServices& table,
                   QObject* parent)
    : QObject(parent), vc_(vc), settings_(settings), manager_(manager), table_(table),
      bevestiging_(settings.bevestiging()), snelheid_(settings.snelheid()),
      googleAnalytics_(settings.track()),
      herverdeelOffered_(table.selfRole() == ViewConstants::ATT_ROLE_MASTER)
{
    // width_ is still 0 here, so this call takes over the stage width. Its signals reach nobody,
    // since nothing can be connected before the constructor returns.
    resize();
}

QString TabTools::zoomLabel() const
{
    return ZoomControls::ZOOM_LABEL + QLatin1Char('\n') + QString::number(zoom_.getal(), 'f', ZOOM_DECIMALS);
}

void TabTools::setBevestiging(bool on)
{
    const InputScope input(vc_.inputs);
    if (on == bevestiging_)
        return;
    input.take({InputKind::Bevestiging, {on ? 1.0 : 0.0}});
    bevestiging_ = on;
    settings_.setBevestiging(on);
    emit bevestigingChanged();
}

void TabTools::setSnelheid(double value)
{
    const InputScope input(vc_.inputs);
    // Clamped before the comparison, so pushing past the end while already at the limit takes no
    // input and stores nothing.
    value = std::clamp(value, snelheidMinimum(), snelheidMaximum());
    if (value == snelheid_)
        return;
    input.take({InputKind::Snelheid, {value}});
    snelheid_ = value;
    settings_.setSnelheid(value);
    emit snelheidChanged();
}

double TabTools::snelheidMinimum() const
{
    return ViewConstants::MIN_SPEED;
}

double TabTools::snelheidMaximum() const
{
    return ViewConstants::MAX_SPEED;
}

void TabTools::sliderZoomTriggered(double value)
{
    // The first slide can count as a change even at the slider's own position, because the label
    // may still show the zoom in force.
    if (zoom_.slide(value))
        emit zoomChanged();
}

void TabTools::setGoogleAnalytics(bool on)
{
    if (on == googleAnalytics_)
        return;
    googleAnalytics_ = on;
    // Without a tracker only the event is skipped; the choice is still stored and signalled.
    if (vc_.tracker != nullptr)
        vc_.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_TRACK_SETTING,
                                on ? ViewConstants::TRUE : ViewConstants::FALSE);
    settings_.setTrack(on);
    emit googleAnalyticsChanged();
}

void TabTools::setHerverdeelOffered(bool offered)
{
    if (offered == herverdeelOffered_)
        return;
    herverdeelOffered_ = offered;
    emit herverdeelOfferedChanged();
}

double TabTools::herverdeelOpacity() const
{
    return herverdeelOffered_ ? Popup::ENABLED_ALPHA : Popup::DISABLED_ALPHA;
}

void TabTools::laatsteSlagInkijken()
{
    const InputScope input(vc_.inputs);
    input.take(InputKind::LaatsteSlag);
    table_.laatsteSlagInzien();
}

void TabTools::herverdeelKaarten()
{
    const InputScope input(vc_.inputs);
    // The opacity only dims the button, so a call that comes anyway stops here, before an input is
    // taken.
    if (!herverdeelOffered_)
        return;
    input.take(InputKind::Herverdeel);
    table_.clickHerverdeel();
}

void TabTools::herschaal()
{
    zoom_.herschaal();
}

void TabTools::info()
{
    const InputScope input(vc_.inputs);
    input.take(InputKind::Info);
    manager_.addPopUp(std::make_unique<PopupInfo>(vc_, manager_));
}

void TabTools::exit()
{
    const InputScope input(vc_.inputs);
    input.take(InputKind::Exit);
    table_.exitGame();
}

void TabTools::statistieken()
{
    const InputScope input(vc_.inputs);
    input.take(InputKind::Statistieken);
    // With no statistics at hand the popup opens on a default-constructed record.
    manager_.addPopUp(std::make_unique<PopupStatistieken>(
        vc_, manager_, vc_.statistics != nullptr ? vc_.statistics->statistics() : PartyStatistics{}));
}

void TabTools::resetSlider()
{
    // Going through the slide clamps the stored scale to the slider's range and updates the label
    // with it.
    sliderZoomTriggered(settings_.scale());
}

void TabTools::resize()
{
    if (width_ != vc_.tableStageWidth) {
        width_ = vc_.tableStageWidth;
        emit sizeChanged();
    }
    // Sent at every call, even when the width stayed the same, so that a listener can lay out
    // again regardless.
    emit layoutRefreshed();
}

} // namespace tarvel
