/*
 * Presses the buttons of a restless human at random moments while a party is simulated. Once
 * started, a chain of one-shot timers acts and then arms its successor, while certain messages and
 * the end of a game can add an extra action inside a short waiting window. Both routes end in one
 * weighted choice, whose actions count and trace what they did. Every draw comes from one
 * generator and every delay runs on the party's scheduler, so adding or moving a draw changes all
 * that follows. The timers hold references to the party and to this object, so both must outlive
 * them.
 */
#include "SoakChaos.h"

#include "PartyDriver.h"
#include "base/ViewConstants.h"
#include "platform/Scheduler.h"
#include "settings/SaveSettings.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/TabTools.h"
#include "union/Client.h"
#include "union/Payload.h"

#include <cmath>

namespace tarvel::sim {

namespace {

using V = ViewConstants;

// How often each action is picked, out of the sum. Redeals are rare, or few games would end.
constexpr int WEIGHT_REDEAL = 1;
constexpr int WEIGHT_LAST_TRICK = 6;
constexpr int WEIGHT_SPEED = 5;
constexpr int WEIGHT_CONFIRMATION = 5;
constexpr int WEIGHT_RESIZE = 5;
// 1 + 6 + 5 + 5 + 5 = 22, so a redeal comes up about once in 22 picks. A new weight must be added
// here too, or it eats into the share of the last action.
constexpr int WEIGHT_TOTAL =
    WEIGHT_REDEAL + WEIGHT_LAST_TRICK + WEIGHT_SPEED + WEIGHT_CONFIRMATION + WEIGHT_RESIZE;
// A redeal asked for is sometimes cancelled in its confirmation.
constexpr double REDEAL_OK_SHARE = 0.8;
// Windows from a small desktop window to a large tablet, and a few that hardly fit anything.
constexpr int MIN_SIDE = 320;
// An upper limit that is itself not reached: the largest side drawn is 2559.
constexpr int MAX_SIDE = 2560;
constexpr double TINY_SHARE = 0.05;
constexpr int TINY_SIDE = 40;
constexpr double MAX_TINY_MS = 2000;
// Most speed changes land on a whole step of the slider, the others anywhere on it.
constexpr double WHOLE_SPEED_SHARE = 0.5;
constexpr int SPEED_STEPS = 4;

} // namespace

// A new counter has to be added here as well, or it is missing from the totals.
ChaosCounts& ChaosCounts::operator+=(const ChaosCounts& other)
{
    redeals += other.redeals;
    redealsCancelled += other.redealsCancelled;
    lastTrickViews += other.lastTrickViews;
    speedChanges += other.speedChanges;
    confirmationChanges += other.confirmationChanges;
    resizes += other.resizes;
    inWindows += other.inWindows;
    return *this;
}

// A second call does nothing; otherwise two chains would run side by side and double the pace.
void SoakChaos::start(PartyDriver& party)
{
    if (started_)
        return;
    started_ = true;
    armNext(party);
}

// Taking the draw from 1 turns a draw of 0 into a gap of 0 instead of the logarithm of 0. A draw
// of 0.5 gives about 0.69 times the mean gap.
void SoakChaos::armNext(PartyDriver& party)
{
    // Exponential gaps: the moments carry no pattern the table could line up with.
    const double gap = -std::log(1.0 - random_.next()) * MEAN_GAP_MS;
    party.scheduler().singleShot(gap, [this, &party] {
        act(party);
        armNext(party);
    });
}

void SoakChaos::onMessage(PartyDriver& party, const RoomMessage& message)
{
    if (message.type == V::MSG_COMPUTER_DEAL)
        inWindow(party, COMPUTER_DEAL_GUARD_MS);
    else if (message.type == V::MSG_VRAAG_GA_JE_ERVOOR &&
             message.data.var(1).text() == party.context().vc().SELF->getClientID())
        inWindow(party, BEFORE_BIDDING_POPUP_MS);
}

// The window is as long as the speed at this moment makes it; a later change does not stretch it.
void SoakChaos::gameEnded(PartyDriver& party)
{
    inWindow(party, AFTER_GAME_MS / party.context().settings().snelheid());
}

void SoakChaos::inWindow(PartyDriver& party, double windowMs)
{
    if (random_.next() >= WINDOW_SHARE)
        return;
    // Counts the actions planned, also those that later find nothing to press.
    ++counts_.inWindows;
    party.scheduler().singleShot(random_.next() * windowMs, [this, &party] { act(party); });
}

// The pick runs from 0 to 21 and each weight is taken off until it drops below zero: 0 is a
// redeal, 1 to 6 the last trick, 7 to 11 the speed, 12 to 16 the confirmation and 17 to 21 a
// resize.
void SoakChaos::act(PartyDriver& party)
{
    int pick = static_cast<int>(random_.next() * WEIGHT_TOTAL);
    if ((pick -= WEIGHT_REDEAL) < 0)
        redeal(party);
    else if ((pick -= WEIGHT_LAST_TRICK) < 0)
        lookAtLastTrick(party);
    else if ((pick -= WEIGHT_SPEED) < 0)
        changeSpeed(party);
    else if ((pick -= WEIGHT_CONFIRMATION) < 0)
        flipConfirmation(party);
    else
        resize(party);
}

void SoakChaos::tell(const QString& what) const
{
    if (trace_)
        trace_(what);
}

void SoakChaos::redeal(PartyDriver& party)
{
    // Drawn before the press, so a refused press uses up as many draws as an accepted one.
    const bool ok = random_.next() < REDEAL_OK_SHARE;
    if (HumanActions(party.context()).pressHerverdeel(ok)) {
        ++(ok ? counts_.redeals : counts_.redealsCancelled);
        tell(ok ? QStringLiteral("redeal") : QStringLiteral("redeal cancelled"));
    }
}

void SoakChaos::lookAtLastTrick(PartyDriver& party)
{
    if (!HumanActions(party.context()).pressLaatsteSlag())
        return;
    ++counts_.lastTrickViews;
    tell(QStringLiteral("last trick shown"));
    // The view may be gone by the time this fires; the press then reports false and nothing is
    // traced.
    party.scheduler().singleShot(random_.next() * MAX_LOOK_MS, [this, &party] {
        if (HumanActions(party.context()).pressGaTerug())
            tell(QStringLiteral("last trick closed"));
    });
}

void SoakChaos::changeSpeed(PartyDriver& party)
{
    TabTools* tools = party.table().toolsTab();
    if (tools == nullptr)
        return;
    // The first draw picks the kind and the second the value. A whole speed is 1 to 4: a draw of
    // 0.6 gives 1 + 2 = 3.
    const double speed = random_.next() < WHOLE_SPEED_SHARE
                             ? 1 + static_cast<int>(random_.next() * SPEED_STEPS)
                             : V::MIN_SPEED + random_.next() * (V::MAX_SPEED - V::MIN_SPEED);
    tools->setSnelheid(speed);
    ++counts_.speedChanges;
    tell(QStringLiteral("speed %1").arg(speed));
}

void SoakChaos::flipConfirmation(PartyDriver& party)
{
    TabTools* tools = party.table().toolsTab();
    if (tools == nullptr)
        return;
    tools->setBevestiging(!tools->bevestiging());
    ++counts_.confirmationChanges;
    // Read back from the tab after the change, so the trace tells the setting as it now stands.
    tell(QStringLiteral("confirmation %1").arg(tools->bevestiging() ? "on" : "off"));
}

void SoakChaos::resize(PartyDriver& party)
{
    // A tiny window has sides of 40 to 319. The return to a normal size goes through resizeTo as
    // well, so it counts as a second resize.
    const bool tiny = random_.next() < TINY_SHARE;
    resizeTo(party, tiny ? TINY_SIDE : MIN_SIDE, tiny ? MIN_SIDE : MAX_SIDE);
    // Nobody plays on in a window that small: it is made usable again soon.
    if (tiny)
        party.scheduler().singleShot(random_.next() * MAX_TINY_MS,
                                     [this, &party] { resizeTo(party, MIN_SIDE, MAX_SIDE); });
}

// Width and height are drawn apart, so very flat and very tall windows occur too. Each is at least
// low and stays below high.
void SoakChaos::resizeTo(PartyDriver& party, int low, int high)
{
    const double width = low + static_cast<int>(random_.next() * (high - low));
    const double height = low + static_cast<int>(random_.next() * (high - low));
    party.context().resizeWindow(width, height);
    ++counts_.resizes;
    tell(QStringLiteral("window %1 x %2").arg(width).arg(height));
}

} // namespace tarvel::sim
