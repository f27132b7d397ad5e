#include "UiFixture.h"
#include "ui/PopupConfirmResize.h"
#include "ui/PopupConfirmStartWithoutApplyScale.h"
#include "ui/ScreenGame.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// The shell's three screens on a 1080 x 1920 screen (zoom from 1 to 1.96, ideal and stored 1.5).
struct StartScreens {
    explicit StartScreens(ScreenSize screen = {}) : ctx(screen)
    {
        // The question is registered before the join screen is shown, because the navigator
        // ignores names it does not know and `go()` would then lead nowhere.
        question = std::make_unique<ScreenVraagGoogleAnalytics>(ctx.vc, *ctx.settings, ctx.table);
        navigator.addScreen(ViewConstants::SCREEN_ANALYTICS_QUESTION, question.get());
        join = std::make_unique<ScreenJoin>(ctx.vc, *ctx.settings, *ctx.manager, ctx.table, navigator);
        // Gives the player the role MASTER at the start; without this call the role is CLIENT.
        join->setMaster(true);
        navigator.addScreen(ViewConstants::SCREEN_JOIN, join.get());
        navigator.showScreen(ViewConstants::SCREEN_JOIN);
    }

    // Other events may be tracked as well, so only those of the difficulty category are compared.
    std::vector<Event> difficultyEvents()
    {
        std::vector<Event> found;
        for (const Event& e : ctx.events())
            if (e.category == ViewConstants::TRACKCODE_CAT_DIFFICULTY)
                found.push_back(e);
        return found;
    }

    // Members are destroyed in reverse order, so the screens go before the navigator and the
    // context they were built with. Keep `ctx` first.
    UiContext ctx;
    ScreenNavigator navigator;
    std::unique_ptr<ScreenVraagGoogleAnalytics> question;
    std::unique_ptr<ScreenJoin> join;
};

// `StartScreens` is kept apart from the test class so that the parameterised tests and a test with
// another screen size can use it too.
struct ScreenJoinTest : ::testing::Test, StartScreens {};

TEST_F(ScreenJoinTest, FirstRunShowsTheDefaultsAndStartLeadsToTheAnalyticsQuestion)
{
    EXPECT_EQ(join->title(), "Treedt de kamer binnen");
    EXPECT_EQ(join->lblPlayerName(), "Naam:");
    EXPECT_EQ(join->playerName(), "Speler");
    EXPECT_EQ(join->lblDificulty(), "Moeilijkheid:");
    EXPECT_EQ(join->difficultyLabels(), (QStringList{"Gemakkelijk", "Normaal", "Moeilijk"}));
    EXPECT_EQ(join->difficultyIndex(), 1);
    EXPECT_TRUE(join->zoomOffered());
    EXPECT_EQ(join->lblZoomGetal(), "1.5");
    EXPECT_EQ(
        (QStringList{join->lblZoom(), join->herschaalLabel(), join->automatischLabel(), join->startLabel()}),
        (QStringList{"Zoom:", "Herschaal", "Automatisch herschalen", "Start"}));

    join->go();
    EXPECT_EQ(navigator.currentScreen(), ViewConstants::SCREEN_ANALYTICS_QUESTION);
    EXPECT_EQ(ctx.self.getAttribute(ViewConstants::ATT_USERNAME), "Speler");
    EXPECT_EQ(ctx.self.getAttribute(ViewConstants::ATT_ROLE), "MASTER");
    EXPECT_EQ(ctx.vc.difficulty, "NORMAL");
    // The table waits for the answer to the question, and the difficulty is not tracked yet
    // because consent has not been given.
    EXPECT_TRUE(ctx.table.calls.isEmpty());
    EXPECT_TRUE(difficultyEvents().empty());
}

// The difficulty chosen on the join screen is tracked after a yes; after a no nothing is recorded.
struct AnswerCase {
    bool ja;
    std::vector<Event> difficultyEvents;
};

class AnalyticsAnswer : public ::testing::TestWithParam<AnswerCase>, public StartScreens {};

TEST_P(AnalyticsAnswer, StoresTheConsentMarksTheQuestionAnsweredAndStartsTheTableOnce)
{
    join->go();
    if (GetParam().ja)
        question->ja();
    else
        question->nee();
    // Both buttons are pressed again after the answer. If they still worked, a no would turn into
    // a yes and the table would start twice.
    question->ja();
    question->nee();
    EXPECT_EQ(ctx.settings->track(), GetParam().ja);
    EXPECT_EQ(ctx.vc.TRACK, GetParam().ja);
    EXPECT_TRUE(ctx.settings->googleAnalyticsQuestionAsked());
    EXPECT_EQ(ctx.table.calls, QStringList{"startTableWithMessage"});
    EXPECT_EQ(difficultyEvents(), GetParam().difficultyEvents);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalyticsAnswer,
                         ::testing::Values(AnswerCase{true, {{"difficulty", "NORMAL"}}},
                                           AnswerCase{false, {}}));

TEST(ScreenVraagGoogleAnalyticsTest, TextsAreTheGameOwnAndWrapInsideTheStage)
{
    UiContext ctx;
    ctx.setStage(600, 900);
    ScreenVraagGoogleAnalytics question(ctx.vc, *ctx.settings, ctx.table);
    EXPECT_EQ(question.title(), "Google Analytics");
    EXPECT_EQ(question.vraag(),
              "Mag Google Analytics gebruikt worden om bij te houden hoeveel er gespeeld wordt aub?");
    EXPECT_EQ(question.info(), "Deze instelling kan nog gewijzigd worden onder hulpmiddelen.");
    EXPECT_EQ(question.jaLabel(), "Ja");
    EXPECT_EQ(question.neeLabel(), "Nee");
    // The text stays 20 narrower than the stage of 600.
    EXPECT_EQ(question.labelWidth(), 580);
    EXPECT_EQ(question.height(), 900);
}

struct SecondRun {
    bool tracking;
    std::vector<Event> difficultyEvents;
};

class ScreenJoinSecondRun : public ::testing::TestWithParam<SecondRun> {};

TEST_P(ScreenJoinSecondRun, KeepsTheFirstRunsChoicesAndStartsTheTableDirectly)
{
    UiContext ctx;
    ctx.settings->setPlayerName("Mieke");
    ctx.settings->setDifficulty("EASY");
    ctx.settings->setScale(1.8);
    // This flag lets `go()` skip the question. The navigator below has no screens at all, so only
    // a direct start of the table can pass.
    ctx.settings->setGoogleAnalyticsQuestionAsked(true);
    ctx.allowTracking(GetParam().tracking);
    // The zoom in force equals the stored scale, so the slider has nothing unapplied and `go()`
    // does not stop to ask.
    ctx.vc.setZoomFactor(1.8);
    ScreenNavigator navigator;
    ScreenJoin join(ctx.vc, *ctx.settings, *ctx.manager, ctx.table, navigator);
    EXPECT_EQ(join.playerName(), "Mieke");
    EXPECT_EQ(join.difficultyIndex(), 0);
    EXPECT_EQ(join.zoomValue(), 1.8);
    join.go();
    EXPECT_EQ(ctx.table.calls, QStringList{"startTableWithMessage"});
    EXPECT_EQ(ctx.self.getAttribute(ViewConstants::ATT_ROLE), "CLIENT"); // the shell never made it master
    std::vector<Event> difficulty;
    for (const Event& e : ctx.events())
        if (e.category == "difficulty")
            difficulty.push_back(e);
    EXPECT_EQ(difficulty, GetParam().difficultyEvents);
}

INSTANTIATE_TEST_SUITE_P(Consent, ScreenJoinSecondRun,
                         ::testing::Values(SecondRun{true, {{"difficulty", "EASY"}}}, SecondRun{false, {}}));

TEST_F(ScreenJoinTest, AnEmptyNameMarksTheLabelAndAFilledOneStartsAndClearsTheMark)
{
    join->setPlayerName("");
    join->go();
    EXPECT_EQ(join->lblPlayerName(), "Naam: *");
    EXPECT_EQ(navigator.currentScreen(), ViewConstants::SCREEN_JOIN);
    // Names are cut to 15 characters: "Lieselotte", the space and "Verm".
    join->setPlayerName("Lieselotte Vermeulen");
    EXPECT_EQ(join->playerName(), "Lieselotte Verm");
    // The mark goes only when `go()` accepts the name, and it is the shortened name that is stored
    // and given to the player.
    join->go();
    EXPECT_EQ(join->lblPlayerName(), "Naam:");
    EXPECT_EQ(ctx.settings->playerName(), "Lieselotte Verm");
    EXPECT_EQ(ctx.self.getAttribute(ViewConstants::ATT_USERNAME), "Lieselotte Verm");
}

TEST_F(ScreenJoinTest, OnceStartedItsControlsNoLongerReact)
{
    join->go();
    // Back on the join screen, a `go()` that still worked would visibly move to the question
    // again.
    navigator.showScreen(ViewConstants::SCREEN_JOIN);
    join->setDifficultyIndex(0);
    join->setPlayerName("Ander");
    join->go();
    EXPECT_FALSE(join->active());
    EXPECT_EQ(ctx.settings->difficulty(), "NORMAL");
    EXPECT_EQ(join->playerName(), "Speler");
    EXPECT_EQ(navigator.currentScreen(), ViewConstants::SCREEN_JOIN);
}

TEST_F(ScreenJoinTest, ChangingTheDifficultyTakesEffectAndIsStoredAtOnce)
{
    // The difficulty starts as NORMAL, so NORMAL comes last. Each of the three steps is then a
    // real change.
    const std::pair<int, QString> choices[] = {{0, "EASY"}, {2, "HARD"}, {1, "NORMAL"}};
    for (const auto& [index, stored] : choices) {
        join->setDifficultyIndex(index);
        EXPECT_EQ(ctx.vc.difficulty, stored);
        EXPECT_EQ(ctx.settings->difficulty(), stored);
    }
}

TEST(ScreenJoinHard, AStoredHardDifficultyShowsAsMoeilijk)
{
    UiContext ctx;
    // Stored before the join screen is built, which takes its first choice from the settings.
    ctx.settings->setDifficulty("HARD");
    ScreenNavigator navigator;
    ScreenJoin join(ctx.vc, *ctx.settings, *ctx.manager, ctx.table, navigator);
    EXPECT_EQ(join.difficultyLabels().value(join.difficultyIndex()), "Moeilijk");
}

TEST_F(ScreenJoinTest, AnUnappliedSliderAsksFirstAndOkStartsWithTheOldZoom)
{
    // Moving the slider changes only the number shown. The zoom in force stays 1.5 until
    // `herschaal()` applies the new value.
    join->sliderZoomTriggered(1.8);
    EXPECT_EQ(join->lblZoomGetal(), "1.8");
    join->go();
    auto* confirm = qobject_cast<PopupConfirmStartWithoutApplyScale*>(ctx.manager->popupOpen());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(navigator.currentScreen(), ViewConstants::SCREEN_JOIN);
    // Ok starts the game and drops the 1.8; neither the zoom in force nor the stored scale
    // changes.
    confirm->ok();
    EXPECT_EQ(navigator.currentScreen(), ViewConstants::SCREEN_ANALYTICS_QUESTION);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(ctx.settings->scale(), 1.5);
}

TEST(ScreenJoinStoredScale, AScaleWithMoreDecimalsThanTheSliderShowsWasNeverAppliedAndAsksFirst)
{
    UiContext ctx;
    ctx.settings->setScale(1.234);
    // Stored scale and zoom in force agree here. The question still comes because the slider
    // cannot show 1.234 exactly, and `go()` compares the slider's value with the zoom.
    ctx.vc.setZoomFactor(1.234);
    ScreenNavigator navigator;
    ScreenJoin join(ctx.vc, *ctx.settings, *ctx.manager, ctx.table, navigator);
    join.go();
    EXPECT_NE(qobject_cast<PopupConfirmStartWithoutApplyScale*>(ctx.manager->popupOpen()), nullptr);
    EXPECT_TRUE(join.active());
}

TEST_F(ScreenJoinTest, AnnuleerOnTheStartConfirmationStaysOnTheJoinScreen)
{
    join->sliderZoomTriggered(1.8);
    join->go();
    qobject_cast<PopupConfirmStartWithoutApplyScale*>(ctx.manager->popupOpen())->annuleer();
    EXPECT_TRUE(join->active());
    EXPECT_EQ(navigator.currentScreen(), ViewConstants::SCREEN_JOIN);
}

TEST_F(ScreenJoinTest, HerschaalWithTheZoomInForceDoesNothing)
{
    join->herschaal();
    // A confirmation would come 250 ms after a resize, so a full second shows that none was
    // planned.
    ctx.scheduler.advanceBy(1000);
    EXPECT_EQ(ctx.host.resizes, 0);
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
}

TEST_F(ScreenJoinTest, HerschaalAppliesAndACancelledConfirmationPutsTheSliderBack)
{
    int layouts = 0;
    // Counts how often the screen lays itself out again: once when the zoom is applied and once
    // when it is undone.
    QObject::connect(join.get(), &ScreenJoin::layoutRefreshed, [&] { ++layouts; });
    join->sliderZoomTriggered(1.9);
    join->herschaal();
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.9);
    EXPECT_EQ(ctx.host.resizes, 1);
    EXPECT_EQ(layouts, 1);
    // The confirmation opens 250 ms after the new zoom is applied, not at once.
    ctx.scheduler.advanceBy(250);
    auto* confirm = qobject_cast<PopupConfirmResize*>(ctx.manager->popupOpen());
    ASSERT_NE(confirm, nullptr);
    // The join screen is the dialog's opener, so cancelling moves its slider back to the stored
    // 1.5 and asks the host for a second resize.
    confirm->annuleer();
    EXPECT_EQ(join->zoomValue(), 1.5);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(ctx.host.resizes, 2);
}

TEST_F(ScreenJoinTest, AutomatischMovesTheSliderToTheIdealZoomThenActsAsHerschaal)
{
    // Starts away from the ideal 1.5. With 1.5 already in force there would be nothing to apply
    // and no confirmation.
    ctx.settings->setScale(1.9);
    ctx.vc.setZoomFactor(1.9);
    join->automatischHerschalen();
    EXPECT_EQ(join->zoomValue(), 1.5);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    ctx.scheduler.advanceBy(250);
    EXPECT_NE(qobject_cast<PopupConfirmResize*>(ctx.manager->popupOpen()), nullptr);
}

TEST_F(ScreenJoinTest, ResetSliderAtOrAboveTheTopPutsTheSliderOnTheTopAndStoresIt)
{
    // 2.5 lies above the highest zoom for this screen, 1.96. The slider stops there and the stored
    // scale is lowered with it, so the two agree again.
    ctx.settings->setScale(2.5);
    join->resetSlider();
    EXPECT_EQ(join->zoomValue(), 1.96);
    EXPECT_EQ(ctx.settings->scale(), 1.96);
}

TEST(ScreenJoinSingleZoom, WithOneZoomValueNoZoomControlsShowAndTheScaleIsStored)
{
    // On this small screen 1 is the only zoom. It is applied and stored while the join screen is
    // being built, which explains the one resize before any button is pressed, and `go()` has no
    // slider to ask about.
    StartScreens screens({551, 881});
    EXPECT_FALSE(screens.join->zoomOffered());
    EXPECT_EQ(screens.ctx.vc.zoomFactor(), 1);
    EXPECT_EQ(screens.ctx.settings->scale(), 1);
    EXPECT_EQ(screens.ctx.host.resizes, 1);
    screens.join->go();
    EXPECT_EQ(screens.navigator.currentScreen(), ViewConstants::SCREEN_ANALYTICS_QUESTION);
}

TEST(ScreenNavigatorTest, ShowsRegisteredScreensOnlyAndTellsTheScreenEachTime)
{
    ScreenNavigator navigator;
    QObject join;
    int shown = 0;
    navigator.addScreen("SCREEN_JOIN", &join, [&] { ++shown; });
    navigator.showScreen("SCREEN_JOIN");
    // An unknown name is ignored: the current screen stays and its callback is not called. Showing
    // the current screen again does call it, which makes two.
    navigator.showScreen("NOWHERE");
    navigator.showScreen("SCREEN_JOIN");
    EXPECT_EQ(navigator.currentScreen(), "SCREEN_JOIN");
    EXPECT_EQ(navigator.currentScreenObject(), &join);
    EXPECT_EQ(shown, 2);
}

TEST(ScreenGameTest, FirstShowingRegistersTheScreenLaysTheCarpetHolderUnderAllAndAsksForTheControls)
{
    UiContext ctx;
    scene::Node content;
    ScreenGame game(ctx.vc, ctx.table, &content);
    scene::Node early;
    // This child is there before the carpet holder, so the holder has to be put in front of it in
    // the list, where it is drawn underneath, and not simply added at the end.
    game.container()->addChild(&early);
    game.onShown();
    EXPECT_EQ(ctx.vc.scrGame, &game);
    EXPECT_EQ(ctx.vc.backgroundTilesHolder, game.backgroundTilesHolder());
    EXPECT_EQ(game.container()->children().front(), game.backgroundTilesHolder());
    EXPECT_EQ(game.container()->parent(), &content);
    // The controls are asked for 10 ms after the first showing: nothing at 9 ms, the call at 10.
    ctx.scheduler.advanceBy(9);
    EXPECT_TRUE(ctx.table.calls.isEmpty());
    ctx.scheduler.advanceBy(1);
    // A second showing must not ask again, so after another 100 ms there is still a single call.
    game.onShown();
    ctx.scheduler.advanceBy(100);
    EXPECT_EQ(ctx.table.calls, QStringList{"setVisuals"});
}

} // namespace
} // namespace tarvel::test
