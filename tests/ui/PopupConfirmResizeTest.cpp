/*
 * Checks the dialog that asks whether a zoom just applied may stay. Ok stores the zoom in force as
 * the scale. Annuleer, six seconds without an answer, or a close by the table put the stored scale
 * back and tell the opener to reset its slider and lay itself out again. Each way out must also
 * stop the countdown, so the tests run the clock on afterwards to see that nothing follows.
 */
#include "UiFixture.h"
#include "ui/PopupConfirmResize.h"
#include "ui/ZoomOpener.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// Keeps the calls in order, since the slider has to be reset before the resize.
struct RecordingOpener : ZoomOpener {
    void resetSlider() override { calls << "resetSlider"; }
    void resize() override { calls << "resize"; }
    QStringList calls;
};

// A new zoom of 1.8 has just been applied over the stored 1.5.
struct PopupConfirmResizeTest : ::testing::Test {
    PopupConfirmResizeTest()
    {
        // Game events are recorded only with consent, so it is given before anything can be
        // answered.
        ctx.allowTracking(true);
        ctx.settings->setScale(1.5);
        ctx.vc.setZoomFactor(1.8);
        popup = ctx.manager->addPopUp(
            std::make_unique<PopupConfirmResize>(ctx.vc, *ctx.manager, *ctx.settings, opener));
    }

    UiContext ctx;
    RecordingOpener opener;
    PopupConfirmResize* popup = nullptr;
};

TEST_F(PopupConfirmResizeTest, CountsDownFromSixOncePerSecondWhateverTheSpeed)
{
    // The speed setting shortens the gap between dialogs, but this countdown keeps to real
    // seconds: at speed 4 it still loses one per 1000 ms.
    ctx.settings->setSnelheid(4);
    EXPECT_EQ(popup->counter(), 6);
    EXPECT_EQ(popup->countdownText(), "Annulering in 6 sec");
    ctx.scheduler.advanceBy(1000);
    EXPECT_EQ(popup->countdownText(), "Annulering in 5 sec");
    ctx.scheduler.advanceBy(4000);
    EXPECT_EQ(popup->countdownText(), "Annulering in 1 sec");
    EXPECT_TRUE(opener.calls.isEmpty());
    EXPECT_EQ(popup->okLabel(), "Ok");
    EXPECT_EQ(popup->annuleerLabel(), "Annuleer");
}

TEST_F(PopupConfirmResizeTest, LeftAloneItCancelsAfterSixSecondsAndTheZoomReturnsToTheStoredScale)
{
    ctx.scheduler.advanceBy(5999);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.8);
    ctx.scheduler.advanceBy(1);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(ctx.settings->scale(), 1.5);
    EXPECT_EQ(ctx.host.resizes, 1);
    EXPECT_EQ(opener.calls, (QStringList{"resetSlider", "resize"}));
    EXPECT_EQ(ctx.events(), std::vector<Event>{gameEvent("resize cancel")});
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
    // A countdown left running would undo the zoom again and add to the two calls.
    ctx.scheduler.advanceBy(10000);
    EXPECT_EQ(opener.calls.size(), 2);
}

TEST_F(PopupConfirmResizeTest, OkAfterThreeSecondsStoresTheZoomAndNoCancelFollows)
{
    ctx.scheduler.advanceBy(3000);
    popup->ok();
    EXPECT_EQ(ctx.settings->scale(), 1.8);
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
    ctx.scheduler.advanceBy(10000);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.8);
    EXPECT_TRUE(opener.calls.isEmpty());
    // The new zoom was already in force, so keeping it asks for no resize; only undoing it does.
    EXPECT_EQ(ctx.host.resizes, 0);
    EXPECT_EQ(ctx.events(), std::vector<Event>{gameEvent("resize")});
}

TEST_F(PopupConfirmResizeTest, AnnuleerUndoesTheZoomOnceEvenWhenTheCountdownWouldEndLater)
{
    popup->annuleer();
    popup->annuleer();
    ctx.scheduler.advanceBy(10000);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(ctx.host.resizes, 1);
    EXPECT_EQ(ctx.events(), std::vector<Event>{gameEvent("resize cancel")});
}

TEST_F(PopupConfirmResizeTest, ClosedByTheTableBeforeAnAnswerTheZoomIsUndoneWithoutAnEvent)
{
    // No button was pressed here, so the zoom goes back but no "resize cancel" is recorded.
    ctx.manager->removePopup();
    ctx.scheduler.advanceBy(10000);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(opener.calls, (QStringList{"resetSlider", "resize"}));
    EXPECT_TRUE(ctx.events().empty());
}

} // namespace
} // namespace tarvel::test
