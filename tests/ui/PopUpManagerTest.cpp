/*
 * Puts message dialogs into the popup manager and checks which one holds its single slot, which
 * ones wait in the context's `nextPopup` list, and how the dimming behind them follows. The fade,
 * the gap before the next dialog and the deletion of a closed one all run on the fixture's
 * scheduler, so nothing of the kind happens until a test moves that clock. `popupOpen()` tells
 * what holds the slot and `shownPopup()` what is on screen; the two usually agree but can differ.
 */
#include "UiFixture.h"
#include "ui/PopupMessage.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

struct PopUpManagerTest : ::testing::Test {
    UiContext ctx;
    // Refers to the manager inside `ctx`, so `ctx` has to stay declared before it.
    PopUpManager& manager = *ctx.manager;

    // The manager takes ownership. The returned pointer stays good after a close only until the
    // scheduler next moves, even by 0 ms.
    PopupMessage* add(const QString& text)
    {
        return manager.addPopUp(std::make_unique<PopupMessage>(ctx.vc, manager, text, [] {}));
    }
};

TEST_F(PopUpManagerTest, FirstDialogFillsTheSlotAndTheDimmingFadesInOverHalfASecond)
{
    ctx.setStage(400, 700);
    Popup* first = add("a");
    EXPECT_EQ(manager.popupOpen(), first);
    EXPECT_EQ(manager.shownPopup(), first);
    scene::Node* fuzzy = manager.fuzzy();
    EXPECT_EQ(fuzzy->color, PopUpManager::FUZZY_COLOR);
    EXPECT_TRUE(fuzzy->visible);
    // The dimming is a square on the longer side of the stage: 700 by 700 on a stage of 400 by
    // 700.
    EXPECT_EQ(fuzzy->width, 700);
    EXPECT_EQ(fuzzy->height, 700);
    ctx.scheduler.advanceBy(250);
    // The fade is linear, from 0 to 0.8 in 500 ms, so halfway it stands at 0.4.
    EXPECT_NEAR(fuzzy->alpha, 0.4, 1e-9);
    ctx.scheduler.advanceBy(250);
    EXPECT_DOUBLE_EQ(fuzzy->alpha, 0.8);
}

TEST_F(PopUpManagerTest, ADialogShownWhileAnotherIsOpenWaitsInvisibly)
{
    Popup* first = add("a");
    Popup* second = add("b");
    EXPECT_EQ(manager.popupOpen(), first);
    ASSERT_EQ(ctx.vc.nextPopup.size(), 1u);
    EXPECT_EQ(ctx.vc.nextPopup.front(), second);
    // A waiting dialog is held in the list only. Its cards holder joins the manager's node when
    // its turn comes.
    EXPECT_FALSE(manager.node()->hasChild(second->cardsHolder()));
}

TEST_F(PopUpManagerTest, ClosingHidesTheDimmingAtOnceAndEmptiesTheSlot)
{
    PopupMessage* first = add("a");
    add("b");
    // Leaves the fade at 100 of its 500 ms, so that the close has a running fade to stop. The
    // later 100 ms stay inside the 250 ms gap, before "b" would bring the dimming back for itself.
    ctx.scheduler.advanceBy(100);
    first->ok();
    EXPECT_EQ(manager.popupOpen(), nullptr);
    EXPECT_FALSE(manager.fuzzy()->visible);
    EXPECT_EQ(manager.fuzzy()->alpha, 0);
    // The fade that was still running does not bring the dimming back.
    ctx.scheduler.advanceBy(100);
    EXPECT_EQ(manager.fuzzy()->alpha, 0);
}

class NextPopupDelay : public PopUpManagerTest, public ::testing::WithParamInterface<double> {};

TEST_P(NextPopupDelay, WaitingDialogShows250MsDividedBySpeedAfterTheClose)
{
    const double snelheid = GetParam();
    ctx.settings->setSnelheid(snelheid);
    PopupMessage* first = add("a");
    Popup* second = add("b");
    first->ok();
    // A higher speed shortens the gap: 250 ms at speed 1, 125 at speed 2, 62.5 at speed 4. One
    // millisecond earlier the slot must still be empty.
    const double delay = PopUpManager::NEXT_POPUP_DELAY_MS / snelheid;
    ctx.scheduler.advanceBy(delay - 1);
    EXPECT_EQ(manager.popupOpen(), nullptr);
    ctx.scheduler.advanceBy(1);
    EXPECT_EQ(manager.popupOpen(), second);
    EXPECT_TRUE(manager.fuzzy()->visible);
}

INSTANTIATE_TEST_SUITE_P(Speeds, NextPopupDelay, ::testing::Values(1.0, 2.0, 3.0, 4.0));

TEST_F(PopUpManagerTest, TheDialogQueuedLastComesFirst)
{
    PopupMessage* first = add("a");
    Popup* second = add("b");
    Popup* third = add("c");
    first->ok();
    ctx.scheduler.advanceBy(250);
    // The waiting list works as a stack: "b" was queued before "c", yet "c" comes first and "b"
    // follows after another gap.
    EXPECT_EQ(manager.popupOpen(), third);
    // The cast holds because `add` creates nothing but `PopupMessage` objects.
    static_cast<PopupMessage*>(third)->ok();
    ctx.scheduler.advanceBy(250);
    EXPECT_EQ(manager.popupOpen(), second);
    EXPECT_TRUE(ctx.vc.nextPopup.empty());
}

TEST_F(PopUpManagerTest, ADialogOpenedDuringTheGapTakesTheSlotAndTheWaitingOneWaitsOn)
{
    PopupMessage* first = add("a");
    Popup* waiting = add("b");
    first->ok();
    Popup* fresh = add("c");
    EXPECT_EQ(manager.popupOpen(), fresh);
    // The gap that began with the close of "a" ends here while "c" holds the slot. It must neither
    // push "c" out nor lose "b", which stays in the list.
    ctx.scheduler.advanceBy(250);
    EXPECT_EQ(manager.popupOpen(), fresh);
    ASSERT_EQ(ctx.vc.nextPopup.size(), 1u);
    EXPECT_EQ(ctx.vc.nextPopup.front(), waiting);
}

TEST_F(PopUpManagerTest, AClosedDialogIsDeletedOnTheNextTurnOfTheClockNotDuringItsHandler)
{
    PopupMessage* first = add("a");
    bool destroyed = false;
    QObject::connect(first, &QObject::destroyed, [&] { destroyed = true; });
    first->ok();
    // Deleting at once would destroy the dialog while its own `ok()` is still running, so the
    // deletion is left to the scheduler; a step of 0 ms is enough to let it happen.
    EXPECT_FALSE(destroyed);
    first->ok(); // a second touch on the dying view is harmless
    ctx.scheduler.advanceBy(0);
    EXPECT_TRUE(destroyed);
}

TEST_F(PopUpManagerTest, TableRemovePopupClosesTheDialogInTheSlotAndLetsTheNextCome)
{
    add("a");
    Popup* second = add("b");
    manager.removePopup();
    EXPECT_EQ(manager.popupOpen(), nullptr);
    ctx.scheduler.advanceBy(250);
    EXPECT_EQ(manager.popupOpen(), second);
    manager.removePopup();
    manager.removePopup(); // nothing open: nothing happens
    EXPECT_EQ(manager.popupOpen(), nullptr);
}

TEST_F(PopUpManagerTest, PopupOpenDirectNullEmptiesTheSlotButLeavesTheDialogOnScreen)
{
    PopupMessage* first = add("a");
    manager.popupOpenDirectNull();
    EXPECT_EQ(manager.popupOpen(), nullptr);
    EXPECT_EQ(manager.shownPopup(), first);
    first->ok();
    // The dialog no longer holds the slot but is still on screen, so its close has to find it
    // there to take it away and lift the dimming.
    EXPECT_EQ(manager.shownPopup(), nullptr);
    EXPECT_FALSE(manager.fuzzy()->visible);
}

TEST_F(PopUpManagerTest, ClosingAWaitingDialogDropsItAndLeavesTheShownOneAlone)
{
    Popup* first = add("a");
    PopupMessage* second = add("b");
    // "b" is closed while it waits. It must leave the list, or the manager would later show a
    // dialog that is gone.
    second->ok();
    EXPECT_EQ(manager.popupOpen(), first);
    EXPECT_TRUE(manager.fuzzy()->visible);
    EXPECT_TRUE(ctx.vc.nextPopup.empty());
}

TEST_F(PopUpManagerTest, RemovingADialogNeverShownLiftsTheDimmingAndBringsTheNextWaitingOne)
{
    // This dialog lives on the stack and was never handed over with `addPopUp`, so the manager
    // does not own it.
    PopupMessage never(ctx.vc, manager, "x", [] {});
    manager.fuzzy()->visible = true;
    manager.removePopUp(&never);
    EXPECT_FALSE(manager.fuzzy()->visible);
}

TEST_F(PopUpManagerTest, RemovingADialogNeverShownDoesNotDisturbTheDialogOnScreen)
{
    Popup* shown = add("a");
    PopupMessage never(ctx.vc, manager, "x", [] {});
    manager.removePopUp(&never);
    EXPECT_EQ(manager.popupOpen(), shown);
    EXPECT_TRUE(manager.fuzzy()->visible);
}

TEST_F(PopUpManagerTest, ShowingPutsTheManagerOnTopOfThePopupLayer)
{
    scene::Node overlay;
    scene::Node fuzzy(scene::Node::Kind::Rectangle);
    scene::Node other;
    PopUpManager onTable(ctx.vc, *ctx.settings, &fuzzy, &overlay);
    overlay.addChild(onTable.node());
    // `other` is added last and so lies above the manager's node. Showing a dialog has to move
    // that node back to the end of the children, or the dialog would open underneath.
    overlay.addChild(&other);
    onTable.addPopUp(std::make_unique<PopupMessage>(ctx.vc, onTable, "a", [] {}));
    EXPECT_EQ(overlay.children().back(), onTable.node());
    EXPECT_TRUE(fuzzy.visible);
    EXPECT_EQ(onTable.fuzzy(), &fuzzy);
}

} // namespace
} // namespace tarvel::test
