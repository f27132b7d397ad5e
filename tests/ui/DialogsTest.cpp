/*
 * Opens the game's dialogs on a UiContext that records table calls, tracking events and quits,
 * presses their buttons by calling the methods directly, and compares the records. The
 * confirmation buttons share one table of cases, run with tracking on and off; the other dialogs
 * have tests of their own. Several tests press a dialog again after it has closed: it must act
 * once only, and the manager must keep the closed popup alive long enough for that second call.
 */
#include "UiFixture.h"
#include "cards/Deck.h"
#include "ui/PopUpConfirmExit.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "ui/PopupConfirmStartWithoutApplyScale.h"
#include "ui/PopupDeal.h"
#include "ui/PopupInfo.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupLaatsteSlag.h"
#include "ui/PopupMessage.h"
#include "ui/PopupOpenMiserie.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// One button of one confirmation dialog: what it sends, what it asks of the table.
struct ButtonCase {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    // Creates the popup and hands it to the manager. The counter is for dialogs whose work is a
    // callback; the others ignore it.
    std::function<Popup*(UiContext&, int& starts)> open;
    std::function<void(Popup*)> press;
    // The action of the one game event expected while tracking is on.
    QString action;
    // The exact calls the table must have received, in order; empty means that the button leaves
    // the table alone.
    QStringList tableCalls;
    // This and the next field default to 0, so a case names them only when its button quits or
    // starts something. A start count needs the quit count written before it.
    int quits = 0;
    int starts = 0;
};

// The cast is unchecked: a case's press must name the same type that its open created, or the
// behaviour is undefined.
template <typename P> P* as(Popup* p)
{
    return static_cast<P*>(p);
}

const std::vector<ButtonCase>& buttonCases()
{
    // Built on the first call and kept for the whole run, so the tests and the name generator read
    // the same list. A case is known by its position in it.
    static const std::vector<ButtonCase> cases = {
        {"HerverdeelOk",
         [](UiContext& c, int&) {
             return c.manager->addPopUp(std::make_unique<PopupConfirmHerverdeel>(c.vc, *c.manager, c.table));
         },
         [](Popup* p) { as<PopupConfirmHerverdeel>(p)->ok(); },
         ViewConstants::TRACKCODE_EVENT_HERVERDEEL_OK,
         {"doHerverdeel"}},
        {"HerverdeelAnnuleer",
         [](UiContext& c, int&) {
             return c.manager->addPopUp(std::make_unique<PopupConfirmHerverdeel>(c.vc, *c.manager, c.table));
         },
         [](Popup* p) { as<PopupConfirmHerverdeel>(p)->annuleer(); },
         ViewConstants::TRACKCODE_EVENT_HERVERDEEL_CANCEL,
         {}},
        {"ExitJa",
         [](UiContext& c, int&) {
             // This dialog gets no table. Its work is to quit, so the expected table calls stay
             // empty and the quit count is 1.
             return c.manager->addPopUp(std::make_unique<PopUpConfirmExit>(c.vc, *c.manager));
         },
         [](Popup* p) { as<PopUpConfirmExit>(p)->ja(); },
         ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT,
         {},
         1},
        {"ExitNee",
         [](UiContext& c, int&) {
             return c.manager->addPopUp(std::make_unique<PopUpConfirmExit>(c.vc, *c.manager));
         },
         [](Popup* p) { as<PopUpConfirmExit>(p)->nee(); },
         ViewConstants::TRACKCODE_EVENT_APPLICATION_EXIT_CANCEL,
         {}},
        {"StartOk",
         [](UiContext& c, int& starts) {
             // The start is a callback rather than a table call, so its runs are counted in the
             // test's own variable.
             return c.manager->addPopUp(std::make_unique<PopupConfirmStartWithoutApplyScale>(
                 c.vc, *c.manager, [&starts] { ++starts; }));
         },
         [](Popup* p) { as<PopupConfirmStartWithoutApplyScale>(p)->ok(); },
         ViewConstants::TRACKCODE_EVENT_START_RESIZE_OK,
         {},
         0,
         1},
        {"StartAnnuleer",
         [](UiContext& c, int& starts) {
             // Gets the same counting callback as the Ok case, so that a start on cancelling would
             // show up as a count other than 0.
             return c.manager->addPopUp(std::make_unique<PopupConfirmStartWithoutApplyScale>(
                 c.vc, *c.manager, [&starts] { ++starts; }));
         },
         [](Popup* p) { as<PopupConfirmStartWithoutApplyScale>(p)->annuleer(); },
         ViewConstants::TRACKCODE_EVENT_START_RESIZE_CANCEL,
         {}},
    };
    return cases;
}

// The parameter is a position in buttonCases() and whether tracking is allowed.
class ConfirmButton : public ::testing::TestWithParam<std::tuple<std::size_t, bool>> {};

TEST_P(ConfirmButton, SendsItsEventOnlyWhileTrackingBeforeClosingThenDoesItsWorkOnce)
{
    const ButtonCase& button = buttonCases()[std::get<0>(GetParam())];
    const bool tracking = std::get<1>(GetParam());
    UiContext ctx;
    ctx.allowTracking(tracking);
    int starts = 0;
    Popup* popup = button.open(ctx, starts);
    // No case expects 99 events, so the value fails the check below if the popup never reports
    // that it closed.
    std::size_t eventsAtClose = 99;
    // Connected after the opening, so the signal for opening is not seen. The number of events is
    // taken at the moment of closing: with tracking on it is 1 only if the event was sent first.
    QObject::connect(ctx.manager.get(), &PopUpManager::popupOpenChanged, [&] {
        if (ctx.manager->popupOpen() == nullptr)
            eventsAtClose = ctx.events().size();
    });

    button.press(popup);
    // The second press comes after the close and must add no event, call, quit or start.
    button.press(popup);

    const std::vector<Event> expected =
        tracking ? std::vector<Event>{gameEvent(button.action)} : std::vector<Event>{};
    EXPECT_EQ(ctx.events(), expected);
    EXPECT_EQ(eventsAtClose, expected.size());
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
    EXPECT_EQ(ctx.table.calls, button.tableCalls);
    EXPECT_EQ(ctx.quitter.quitCount, button.quits);
    EXPECT_EQ(starts, button.starts);
}

// Range excludes its end, so positions 0 to 5 times two tracking states give 12 tests, with names
// such as ExitJaTracking. A case added to the list runs only when the 6 is raised with it.
INSTANTIATE_TEST_SUITE_P(Dialogs, ConfirmButton,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 6), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(buttonCases()[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "Tracking" : "NotTracking");
                         });

// These dialogs are built directly, without being handed to the manager: their texts can be read
// without opening them.
TEST(DialogTexts, AreTheGameOwn)
{
    UiContext ctx;
    PopupConfirmHerverdeel herverdeel(ctx.vc, *ctx.manager, ctx.table);
    EXPECT_EQ(herverdeel.text(), "Alle kaarten bijeen doen en opnieuw verdelen?");
    EXPECT_EQ(herverdeel.okLabel(), "Ok");
    EXPECT_EQ(herverdeel.annuleerLabel(), "Annuleer");
    PopUpConfirmExit exit(ctx.vc, *ctx.manager);
    EXPECT_EQ(exit.text(), "Exit?");
    EXPECT_EQ(exit.jaLabel(), "Ja");
    EXPECT_EQ(exit.neeLabel(), "Nee");
    EXPECT_EQ(exit.viewName(), "PopUpConfirmExit");
    // Set before the dialog is made, because the label width checked below follows the stage: 480
    // wide gives 460.
    ctx.setStage(480, 800);
    PopupConfirmStartWithoutApplyScale start(ctx.vc, *ctx.manager, [] {});
    EXPECT_EQ(start.text(), "Doorgaan zonder de schaal toe te passen?");
    EXPECT_EQ(
        start.hint(),
        "U dient op Herschaal te drukken om die toe te passen, kan gewijzigd worden onder Hulpmiddelen");
    EXPECT_EQ(start.labelWidth(), 460);
}

// A random draw and the slider position it must lead to.
struct DealCase {
    double draw;
    int slider;
};

class DealSlider : public ::testing::TestWithParam<DealCase> {};

// The start position stays off both ends of the slider, which runs from 0 to 10. The cases agree
// with 1 + floor(9 * draw): a draw of 0.5 gives 1 + floor(4.5) = 5, and 0.9999 gives 1 + 8 = 9.
TEST_P(DealSlider, StartsOnAWholeNumberFromOneToNine)
{
    UiContext ctx;
    // The draw must be queued before the popup is built, since the slider has its position as soon
    // as the constructor is done.
    ctx.random.push(GetParam().draw);
    PopupDeal deal(ctx.vc, *ctx.manager, ctx.table);
    EXPECT_EQ(deal.sliderCoupeer(), GetParam().slider);
    EXPECT_EQ(deal.sliderMinimum(), 0);
    EXPECT_EQ(deal.sliderMaximum(), 10);
}

INSTANTIATE_TEST_SUITE_P(Draws, DealSlider,
                         ::testing::Values(DealCase{0.0, 1}, DealCase{0.5, 5}, DealCase{0.9999, 9}));

TEST(PopupDealTest, DealClosesFirstThenTheTableDealsOnce)
{
    UiContext ctx;
    auto* deal = ctx.manager->addPopUp(std::make_unique<PopupDeal>(ctx.vc, *ctx.manager, ctx.table));
    bool openWhenDealing = true;
    // Cleared after the opening, so that the list compared at the end holds only what the presses
    // caused.
    ctx.table.calls.clear();
    QObject::connect(ctx.manager.get(), &PopUpManager::popupOpenChanged, [&] { openWhenDealing = false; });
    EXPECT_EQ(deal->dealLabel(), "Deal");
    deal->setSliderCoupeer(2.7);
    EXPECT_EQ(deal->sliderCoupeer(), 2.7); // not a whole number: the cut takes 14 cards
    // A value past the maximum is brought back to 10 rather than refused.
    deal->setSliderCoupeer(12);
    EXPECT_EQ(deal->sliderCoupeer(), 10);
    deal->deal();
    deal->deal();
    EXPECT_FALSE(openWhenDealing);
    EXPECT_EQ(ctx.table.calls, QStringList{"deal"});
}

TEST(PopupKaartLeggenTest, WithConfirmationsOnLeggenPlaysAndNeeTakesBack)
{
    UiContext ctx;
    auto* leggen = ctx.manager->addPopUp(
        std::make_unique<PopupKaartLeggen>(ctx.vc, *ctx.manager, *ctx.settings, ctx.table));
    // The settings were not touched, so confirmations are on by default, and building the dialog
    // must not play the card yet.
    EXPECT_TRUE(leggen->confirmationShown());
    EXPECT_TRUE(ctx.table.calls.isEmpty());
    leggen->setTxtKaart("Harten Koningin");
    EXPECT_EQ(leggen->txtKaart(), "Harten Koningin");
    EXPECT_EQ(leggen->leggenLabel(), "Leggen");
    EXPECT_EQ(leggen->neeLabel(), "Nee");
    leggen->leggen();
    // Once Leggen has been answered, Nee must do nothing: the card is already played and cannot be
    // taken back as well.
    leggen->nee();
    EXPECT_EQ(ctx.table.calls, QStringList{"kaartLeggenJa"});
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);

    // The first dialog has had its answer, so Nee needs a fresh one. The recorded calls are not
    // cleared, which is why the list below still begins with the first answer.
    auto* nee = ctx.manager->addPopUp(
        std::make_unique<PopupKaartLeggen>(ctx.vc, *ctx.manager, *ctx.settings, ctx.table));
    nee->nee();
    EXPECT_EQ(ctx.table.calls, (QStringList{"kaartLeggenJa", "kaartLeggenNee"}));
}

TEST(PopupKaartLeggenTest, WithConfirmationsOffTheCardIsPlayedAtOnceWithoutADialog)
{
    UiContext ctx;
    // Must come before the dialog is built, because the constructor itself decides whether to ask
    // or to play at once.
    ctx.settings->setBevestiging(false);
    PopupKaartLeggen leggen(ctx.vc, *ctx.manager, *ctx.settings, ctx.table);
    EXPECT_FALSE(leggen.confirmationShown());
    EXPECT_EQ(ctx.table.calls, QStringList{"kaartLeggenJa"});
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
    EXPECT_FALSE(ctx.manager->fuzzy()->visible);
    // The card was already played by the constructor; a later press must not play it a second
    // time.
    leggen.leggen();
    EXPECT_EQ(ctx.table.calls, QStringList{"kaartLeggenJa"});
}

TEST(PopupCardViews, GaTerugRunsTheOpenersHandlerOnceAndNothingWithoutOne)
{
    UiContext ctx;
    PopupLaatsteSlag slag(ctx.vc, *ctx.manager);
    PopupOpenMiserie miserie(ctx.vc, *ctx.manager);
    EXPECT_EQ(slag.backLabel(), "Ga terug");
    EXPECT_EQ(miserie.backLabel(), "Ga terug");
    // A press without a handler does nothing and does not use up the one press that counts: the
    // handler set afterwards still runs.
    slag.back(); // no handler yet
    int backs = 0;
    slag.setBackHandler([&] { ++backs; });
    miserie.setBackHandler([&] { ++backs; });
    slag.back();
    slag.back();
    miserie.back();
    // One for each dialog: the second press on the last trick adds nothing.
    EXPECT_EQ(backs, 2);
    // The cards shown here are only to be looked at, so their holder takes no touches.
    EXPECT_FALSE(slag.cardsHolder()->touchable);
}

// A row of cards 60 wide, the table's spacing apart, is centred on the stage as the dialog's
// controls are; one wider than the stage begins at its left edge.
TEST(PopupCardRowTest, IsCentredOnTheStageUnlessItIsWiderThanTheStage)
{
    struct Case {
        double stage;
        int spacing;
        std::size_t cards;
        double left;
    };
    // A row is spacing * (cards - 1) + 60 wide. Thirteen cards 80 apart take 1020, and (1280 -
    // 1020) / 2 = 130; with 38 between them they take 516, more than the stage of 500, so the row
    // begins at 0. No cards is a case of its own: the formula would give a negative width, yet the
    // answer must be 0.
    for (const Case& c : {Case{1280, 80, 13, 130}, Case{1280, 80, 1, 610}, Case{500, 25, 3, 195},
                          Case{500, 38, 13, 0}, Case{1280, 80, 0, 0}}) {
        UiContext ctx;
        ctx.setStage(c.stage, 900);
        ctx.vc.CARD_SPATIEERING = c.spacing;
        const PopupOpenMiserie popup(ctx.vc, *ctx.manager);
        EXPECT_EQ(popup.cardRowLeft(c.cards), c.left) << c.stage << " " << c.cards;
    }
}

TEST(PopupOpenMiserieTest, ShowCardsLaysTheHandInARowAndRemembersWhereEachCardWas)
{
    UiContext ctx;
    ctx.setStage(500, 900);
    ctx.vc.CARD_SPATIEERING = 25;
    Deck deck;
    scene::Node gameScreen;
    Player declarer(2, nullptr);
    for (int i = 0; i < 3; ++i) {
        C_card* card = deck.cards[static_cast<std::size_t>(i)];
        gameScreen.addChild(card);
        // A different x for each card, so that a mix-up of the remembered places would show.
        card->setPosition(100 + i, 50);
        declarer.cards.push_back(card);
    }
    // The first card is still moving towards x 400 when the hand is shown. The dialog must end
    // that movement, or the half second below would carry the card out of its row.
    ctx.tweener.to(declarer.cards[0], 1, {{platform::TweenProperty::X, 400}});
    PopupOpenMiserie miserie(ctx.vc, *ctx.manager);
    miserie.showCards(&declarer);
    ctx.scheduler.advanceBy(500);

    EXPECT_EQ(miserie.player(), &declarer);
    ASSERT_EQ(miserie.cardsHolder()->children().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const C_card* card = declarer.cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(card->parent(), miserie.cardsHolder());
        // Three cards 25 apart take 110 of the 500, so the row begins at 195.
        EXPECT_EQ(card->position(), (scene::Point{195.0 + 25 * i, 0}));
        // The place remembered is where the card was when it was shown: 100 for the first card,
        // not the 400 it was moving to.
        EXPECT_EQ(card->startPos, (scene::Point{100.0 + i, 50}));
    }
    EXPECT_FALSE(miserie.cardsHolder()->touchable);
    // A wider stage: the row is centred on it again, and every card still knows its way back.
    ctx.setStage(1280, 900);
    ctx.vc.CARD_SPATIEERING = 80;
    // Lays out the cards already shown anew: three cards 80 apart take 220, and (1280 - 220) / 2 =
    // 530.
    miserie.resize();
    EXPECT_EQ(declarer.cards[0]->position(), (scene::Point{530, 0}));
    // A new layout must not record the row as the way back: the third card still has its first
    // place, 100 + 2.
    EXPECT_EQ(declarer.cards[2]->startPos, (scene::Point{102, 50}));
}

// The stage width and the width the text must get on it.
struct InfoWidthCase {
    double stage;
    double text;
};

class PopupInfoWidth : public ::testing::TestWithParam<InfoWidthCase> {};

TEST_P(PopupInfoWidth, IsFiveHundredOrTheStageWhenTheStageIsNarrower)
{
    UiContext ctx;
    ctx.setStage(GetParam().stage, 900);
    PopupInfo info(ctx.vc, *ctx.manager);
    EXPECT_EQ(info.textWidth(), GetParam().text);
}

// The lesser of the stage and 500, with a case below, on and above the limit.
INSTANTIATE_TEST_SUITE_P(Stages, PopupInfoWidth,
                         ::testing::Values(InfoWidthCase{400, 400}, InfoWidthCase{500, 500},
                                           InfoWidthCase{800, 500}));

TEST(PopupInfoTest, TextHasTheVersionAndAGoodWishThenTheKeysAndTheWidthFollowsAResize)
{
    UiContext ctx;
    ctx.setStage(800, 900);
    auto* info = ctx.manager->addPopUp(std::make_unique<PopupInfo>(ctx.vc, *ctx.manager));
    const QStringList lines = info->text().split('\n');
    // Two opening lines, five around the version and six about the keys. The test stops here on
    // another count, since the indexing below needs the lines to exist.
    ASSERT_EQ(lines.size(), 13);
    // The first two lines are only checked for having text, so their wording can change without
    // failing the test.
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(lines.mid(2, 5), (QStringList{"", "Deze versie is 1.3.3", "", "Veel speelplezier!", ""}));
    EXPECT_EQ(lines.mid(7),
              (QStringList{
                  "Spelen met het toetsenbord:", "Pijltje links of rechts, Home, End: een kaart kiezen",
                  "Enter of spatie: de gekozen kaart leggen", "1, 2 en 3: Berichten, Score en Hulpmiddelen",
                  "Tab en de pijltjes: naar een andere knop", "Escape: Nee, Annuleer of Ga terug"}));
    ctx.setStage(300, 900);
    // The width is read again after the stage has changed: 300 is below the limit of 500, so the
    // text takes the whole stage.
    info->resize();
    EXPECT_EQ(info->textWidth(), 300);
    // This dialog closes itself on back(), without a handler from its opener.
    info->back();
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
}

} // namespace
} // namespace tarvel::test
