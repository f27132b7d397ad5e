/*
 * Collects the player's name, difficulty and zoom, and turns "Start" into a table start. Name and
 * difficulty are loaded from the settings in the constructor; a changed difficulty is stored at
 * once, the name only in startGame(). go() checks the name and whether the zoom was applied, then
 * calls startGame() directly or through a confirmation popup. The active_ flag guards the inputs
 * and drops once, at the start, after which they do nothing.
 */
#include "ui/ScreenJoin.h"

#include "base/StageHost.h"
#include "base/Utils.h"
#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmStartWithoutApplyScale.h"
#include "ui/ScreenNavigator.h"
#include "ui/TableServices.h"
#include "union/Client.h"

namespace tarvel {

namespace {
const QStringList DIFFICULTY_LABELS = {QStringLiteral("Gemakkelijk"), QStringLiteral("Normaal"),
                                       QStringLiteral("Moeilijk")};
constexpr int NORMAL_INDEX = 1;
} // namespace

ScreenJoin::ScreenJoin(ViewConstants& vc, SaveSettings& settings, PopUpManager& manager, TableServices& table,
                       ScreenNavigator& navigator, QObject* parent)
    : QObject(parent), vc_(vc), settings_(settings), manager_(manager), table_(table), navigator_(navigator)
{
    // A stored name may be longer than the field allows, so it gets the same cut as typed text.
    playerName_ = settings.playerName().left(PLAYER_NAME_MAX_LENGTH);
    // indexOf() gives -1 for a stored value that is not in the list; the choice then falls back to
    // index 1, "Normaal".
    const auto saved = difficultyValues().indexOf(settings.difficulty());
    difficultyIndex_ = saved >= 0 ? static_cast<int>(saved) : NORMAL_INDEX;
    if (!zoom_.offered()) {
        // Nothing to choose: the one zoom there is becomes the zoom in force.
        vc.setZoomFactor(zoom_.value());
        // The zoom factor is set first, so that the stage resize already finds the new value.
        if (vc.MAIN != nullptr)
            vc.MAIN->onStageResize();
        // go() compares the zoom with the saved scale, so the imposed zoom is saved as well.
        settings.setScale(zoom_.value());
    }
    resize();
}

void ScreenJoin::setPlayerName(const QString& name)
{
    if (!active_)
        return;
    const QString limited = name.left(PLAYER_NAME_MAX_LENGTH);
    // Compared after the cut: typing a 16th character leaves the first 15 as they were and emits
    // nothing.
    if (limited == playerName_)
        return;
    playerName_ = limited;
    emit playerNameChanged();
}

QStringList ScreenJoin::difficultyLabels() const
{
    return DIFFICULTY_LABELS;
}

QStringList ScreenJoin::difficultyValues() const
{
    return {ViewConstants::difficulty_EASY, ViewConstants::difficulty_NORMAL, ViewConstants::difficulty_HARD};
}

QString ScreenJoin::selectedDifficulty() const
{
    return difficultyValues().value(difficultyIndex_);
}

void ScreenJoin::setDifficultyIndex(int index)
{
    // Beyond the range check, this keeps an unchanged index from writing the settings again.
    if (!active_ || index < 0 || index >= DIFFICULTY_LABELS.size() || index == difficultyIndex_)
        return;
    difficultyIndex_ = index;
    vc_.difficulty = selectedDifficulty();
    settings_.setDifficulty(vc_.difficulty);
    emit difficultyIndexChanged();
}

void ScreenJoin::sliderZoomTriggered(double value)
{
    if (active_ && zoom_.slide(value))
        emit zoomValueChanged();
}

void ScreenJoin::herschaal()
{
    if (active_ && zoom_.herschaal())
        resize();
}

void ScreenJoin::automatischHerschalen()
{
    if (!active_ || !zoom_.offered())
        return;
    // The computed zoom takes the same route as a slider move followed by the rescale button, so
    // the view's number follows too.
    sliderZoomTriggered(
        Utils::calculateZoom(vc_, ViewConstants::IDEAL_WIDTH_FOR_ZOOM, ViewConstants::IDEAL_HEIGHT_For_ZOOM));
    herschaal();
}

void ScreenJoin::go()
{
    if (!active_)
        return;
    // Only a truly empty name is refused: the label becomes "Naam: *" and the screen stays active
    // for another try. A name of spaces passes.
    if (playerName_.isEmpty()) {
        setLblPlayerName(slblPlayerName + MISSING_MARK);
        return;
    }
    // The saved scale as it is stored: one with more decimals than the slider shows was never
    // applied through it.
    if (Utils::round2comma(zoom_.value()) == settings_.scale()) {
        startGame();
        return;
    }
    // The zoom on the slider was never applied.
    manager_.addPopUp(
        std::make_unique<PopupConfirmStartWithoutApplyScale>(vc_, manager_, [this] { startGame(); }));
}

void ScreenJoin::startGame()
{
    // The confirmation popup can call this later than go(), so the flag is tested again here; a
    // second call starts nothing.
    if (!active_)
        return;
    active_ = false;
    emit activeChanged();
    // Written here too, because setDifficultyIndex() writes it only on a change and the player may
    // have kept the choice shown.
    vc_.difficulty = selectedDifficulty();
    settings_.setPlayerName(playerName_);
    // Takes away the mark that an earlier try without a name may have left.
    setLblPlayerName(slblPlayerName);
    if (vc_.SELF != nullptr) {
        vc_.SELF->setAttribute(ViewConstants::ATT_USERNAME, playerName_);
        vc_.SELF->setAttribute(ViewConstants::ATT_ROLE,
                               master_ ? ViewConstants::ATT_ROLE_MASTER : ViewConstants::ATT_ROLE_CLIENT);
    }
    if (!settings_.googleAnalyticsQuestionAsked()) {
        // The question screen takes over from here: its answer does the counting and the table
        // start, so neither may happen here as well.
        navigator_.showScreen(ViewConstants::SCREEN_ANALYTICS_QUESTION);
        return;
    }
    // Only with consent: whoever answered "Nee" is not counted, not even once.
    if (vc_.TRACK && vc_.tracker != nullptr)
        vc_.tracker->trackEvent(ViewConstants::TRACKCODE_CAT_DIFFICULTY, vc_.difficulty);
    table_.startTableWithMessage();
}

void ScreenJoin::resetSlider()
{
    const double scale = settings_.scale();
    // With a maximum of 1.5, a saved 1.2 goes to the slider as it is, while a saved 2 shows 1.5
    // and is overwritten with 1.5.
    if (scale < zoom_.maximum()) {
        if (zoom_.slide(scale))
            emit zoomValueChanged();
        return;
    }
    if (zoom_.show(zoom_.maximum(), zoom_.maximum()))
        emit zoomValueChanged();
    settings_.setScale(zoom_.maximum());
}

void ScreenJoin::resize()
{
    // sizeChanged is emitted only for a new width, layoutRefreshed on every call, since a new zoom
    // can leave the width the same.
    if (width_ != vc_.tableStageWidth) {
        width_ = vc_.tableStageWidth;
        emit sizeChanged();
    }
    emit layoutRefreshed();
}

void ScreenJoin::setLblPlayerName(const QString& text)
{
    if (text == lblPlayerName_)
        return;
    lblPlayerName_ = text;
    emit lblPlayerNameChanged();
}

} // namespace tarvel
