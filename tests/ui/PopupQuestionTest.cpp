/*
 * Checks the dialog in which the human bids: which answers it offers after the bids so far, what
 * it sends for each, and how it borrows the human's hand while it is on screen. A test opens the
 * dialog through `open()`, which passes it the question as the table would, and then calls the
 * button methods directly. The fixture listens in the room for the answer and notes the state at
 * that moment, because the order matters: the slot is freed, the cards return to the table, and
 * only then does the answer go out.
 */
#include "UiFixture.h"
#include "cards/Deck.h"
#include "ui/PopupMessage.h"
#include "ui/PopupQuestion.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

constexpr int HAND = 4;

// The human holds four cards on the game screen; the last dealt card was a Ruiten.
struct PopupQuestionTest : ::testing::Test {
    PopupQuestionTest()
    {
        // Ruiten is suit 3 in the answers, which is why each expected answer below has "3" as its
        // third value.
        ctx.vc.huidigeTroef = ViewConstants::RUITEN;
        ctx.vc.CARD_SPATIEERING = 30;
        ctx.table.self = &human;
        for (int i = 0; i < HAND; ++i) {
            C_card* card = deck.cards[static_cast<std::size_t>(i)];
            ctx.table.gameScreen.addChild(card);
            // The cards start at x 100, 130, 160 and 190, in steps equal to the spacing set above.
            card->setPosition(100 + 30 * i, 360);
            human.cards.push_back(card);
        }
        // The table gives every card a new home point when the popup closes.
        ctx.table.onCalculateStartPos = [this] {
            slotAtCalculate = ctx.manager->popupOpen();
            // The new home points start at 200 instead of 100, so a test can tell whether a card
            // went to its new home or back to its old place.
            for (int i = 0; i < HAND; ++i)
                human.cards[static_cast<std::size_t>(i)]->startPos = {200.0 + 30 * i, 360};
        };
        // The five values are the answer, the number of tricks (0 where none is bid), the last
        // suit, the suit field and the client id. The slot and the parent of the first card are
        // noted inside the listener, since afterwards it can no longer be seen what came first.
        ctx.room.addEventListener(ViewConstants::MSG_ANTWOORD_GA_JE_ERVOOR, this,
                                  [this](const RoomMessage& m) {
                                      QStringList vars;
                                      for (int n = 1; n <= 5; ++n)
                                          vars << m.data.var(n).text();
                                      answers.push_back(vars);
                                      slotAtAnswer = ctx.manager->popupOpen();
                                      cardParentAtAnswer = human.cards.front()->parent();
                                  });
    }

    PopupQuestion* open(const QString& mode = "", const QString& aantal = "")
    {
        // The dialog is added before it gets its question. With a free slot it is on screen by
        // then and takes the hand at once; behind another dialog it has to keep the question until
        // it is shown.
        auto* popup = ctx.manager->addPopUp(std::make_unique<PopupQuestion>(ctx.vc, *ctx.manager, ctx.table));
        // The last card and the suit field are read from the table here, so a test that changes
        // them must do so before calling `open()`.
        popup->msgVraagGaJeErvoorListener(mode, aantal, ctx.table.laatsteKaart, ctx.table.soortGeboden);
        return popup;
    }

    UiContext ctx;
    Deck deck;
    Player human{0, nullptr};
    std::vector<QStringList> answers;
    Popup* slotAtCalculate = nullptr;
    // Starts as a non-null value that is never dereferenced. A later null then proves that the
    // listener ran and found the slot empty.
    Popup* slotAtAnswer = reinterpret_cast<Popup*>(1);
    scene::Node* cardParentAtAnswer = nullptr;
};

TEST_F(PopupQuestionTest, FirstQuestionOffersEveryAnswerWithCountsNineToTwelveAndTheTrumpSuitChosen)
{
    PopupQuestion* popup = open();
    EXPECT_FALSE(popup->troelRow());
    for (bool offered : {popup->jaOffered(), popup->neeOffered(), popup->miserieOffered(),
                         popup->openMiserieOffered(), popup->soloSlimOffered(), popup->soloOffered(),
                         popup->abondanceOffered(), popup->aantalOffered(), popup->soortOffered()})
        EXPECT_TRUE(offered);
    EXPECT_EQ(popup->jaOpacity(), 1.0);
    // With no earlier bid the list starts at 9; index 0 is therefore 9 tricks.
    EXPECT_EQ(popup->aantalItems(), (QStringList{"9", "10", "11", "12"}));
    EXPECT_EQ(popup->aantalIndex(), 0);
    EXPECT_EQ(popup->gekozenSoort(), ViewConstants::RUITEN);
    EXPECT_EQ(popup->soortLabels(), (QStringList{"Schoppen", "Klaveren", "Ruiten", "Harten"}));
    EXPECT_EQ(popup->soortImages(), (QStringList{"schoppen", "klaveren", "ruiten", "harten"}));
    EXPECT_EQ(popup->troelLabel(), "Doorgaan met troel");
    EXPECT_EQ(popup->jaLabel(), "Er voor gaan");
    EXPECT_EQ(popup->neeLabel(), "Passen");
    EXPECT_EQ(popup->miserieLabel(), "Miserie");
    EXPECT_EQ(popup->openMiserieLabel(), "Open Miserie");
    EXPECT_EQ(popup->soloSlimLabel(), "Solo Slim");
    EXPECT_EQ(popup->soloLabel(), "Solo in");
    EXPECT_EQ(popup->abondanceLabel(), "Abondance in");
}

TEST_F(PopupQuestionTest, TroelRoundShowsOnlyTroelAndDimsWhatItCannotOverbid)
{
    // In a troel round only troel, open miserie and solo slim can be chosen. The rest stays
    // visible but dimmed.
    PopupQuestion* popup = open("MODE_troel", "0");
    EXPECT_TRUE(popup->troelRow());
    EXPECT_TRUE(popup->troelOffered());
    EXPECT_TRUE(popup->openMiserieOffered());
    EXPECT_TRUE(popup->soloSlimOffered());
    for (double opacity : {popup->miserieOpacity(), popup->soloOpacity(), popup->abondanceOpacity(),
                           popup->aantalOpacity(), popup->soortOpacity()})
        EXPECT_EQ(opacity, Popup::DISABLED_ALPHA);
    // The suit field is dimmed, so the new choice is ignored and the suit of the last card stays
    // chosen.
    popup->setGekozenSoort(ViewConstants::HARTEN);
    EXPECT_EQ(popup->gekozenSoort(), ViewConstants::RUITEN);
}

TEST_F(PopupQuestionTest, AfterAbondanceForTenTheCountListHoldsElevenAndTwelve)
{
    // A new abondance has to go above the 10 already bid, which leaves 11 and 12. Going along with
    // "ja" is no longer possible after such a bid.
    PopupQuestion* popup = open("MODE_ABONDANCE_TROEF_KIEZEN", "10");
    EXPECT_EQ(popup->aantalItems(), (QStringList{"11", "12"}));
    EXPECT_FALSE(popup->jaOffered());
    EXPECT_TRUE(popup->abondanceOffered());
}

// One button press: the question before it, the four values it must send, and the suit it must
// store at the table. An empty `storedSoort` means that the table's suit field must stay as it
// was.
struct AnswerCase {
    const char* name;
    QString mode;
    QString aantal;
    std::function<void(PopupQuestion&)> press;
    QStringList vars; // var1 to var4
    QString storedSoort;
};

const std::vector<AnswerCase>& answerCases()
{
    // Built on the first call and then shared, so the test body and the function that names the
    // tests read the same list, whichever asks first.
    static const std::vector<AnswerCase> cases = {
        {"Ja", "", "", [](PopupQuestion& p) { p.ja(); }, {"true", "0", "3", "1"}, ""},
        {"Nee", "", "", [](PopupQuestion& p) { p.nee(); }, {"false", "0", "3", "1"}, ""},
        {"Troel", "MODE_troel", "0", [](PopupQuestion& p) { p.troel(); }, {"MODE_troel", "0", "3", "1"}, ""},
        {"Miserie", "", "", [](PopupQuestion& p) { p.miserie(); }, {"MODE_miserie", "0", "3", "1"}, ""},
        {"OpenMiserie",
         "",
         "",
         [](PopupQuestion& p) { p.openMiserie(); },
         {"MODE_OPEN_MISERIE", "0", "3", "1"},
         ""},
        {"SoloSlim", "", "", [](PopupQuestion& p) { p.soloSlim(); }, {"MODE_SOLOSLIM", "0", "3", "-1"}, ""},
        {"SoloInTheLastSuitIsSoloSlim",
         "",
         "",
         [](PopupQuestion& p) { p.solo(); },
         {"MODE_SOLOSLIM", "0", "3", "3"},
         "3"},
        {"SoloInAnotherSuit",
         "",
         "",
         [](PopupQuestion& p) {
             // Harten is suit 4 and the last suit is 3, so this stays an ordinary solo. The same
             // button with Ruiten still chosen becomes solo slim, and both store their suit at the
             // table.
             p.setGekozenSoort(ViewConstants::HARTEN);
             p.solo();
         },
         {"MODE_SOLO", "0", "3", "4"},
         "4"},
        {"AbondanceInTheLastSuitIsInTroef",
         "",
         "",
         [](PopupQuestion& p) { p.abondance(); },
         {"MODE_ABONDANCE_IN_TROEF", "9", "3", "-1"},
         ""},
        {"AbondanceInAnotherSuitWithAChosenCount",
         "MODE_ABONDANCE_IN_TROEF",
         "10",
         [](PopupQuestion& p) {
             p.setGekozenSoort(ViewConstants::KLAVEREN);
             // After a bid of 10 the list holds 11 and 12, so index 1 sends 12. With nothing bid
             // before, the untouched index 0 sends 9, as in the case above.
             p.setAantalIndex(1);
             p.abondance();
         },
         {"MODE_ABONDANCE_TROEF_KIEZEN", "12", "3", "2"},
         ""},
    };
    return cases;
}

// The parameter is an index into `answerCases()`, not the case itself.
class PopupQuestionAnswer : public PopupQuestionTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PopupQuestionAnswer, SendsItsAnswerOnceWithTheHumansClientId)
{
    const AnswerCase& c = answerCases()[GetParam()];
    // Suit 1 against last suit 3 shows which of the two lands in the fourth value: "ja" sends 3
    // and then 1.
    ctx.table.soortGeboden = "1"; // the suit field differs from the last suit, to tell them apart
    PopupQuestion* popup = open(c.mode, c.aantal);
    c.press(*popup);
    // The second press falls on a dialog that is closed but not yet deleted, as the clock has not
    // moved. It must not send a second answer.
    c.press(*popup);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringList(c.vars) << "IDself");
    // Solo in a suit stores that suit through the table. For the other answers the field must
    // still hold the "1" set above.
    if (!c.storedSoort.isEmpty())
        EXPECT_TRUE(ctx.table.calls.contains("setTroefSoortGeboden " + c.storedSoort));
    else
        EXPECT_EQ(ctx.table.soortGeboden, "1");
}

// The end of the range is exclusive and has to equal the number of cases, now 10. A case added to
// the list does not run until this bound is raised. Each name must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Buttons, PopupQuestionAnswer, ::testing::Range<std::size_t>(0, 10),
                         [](const auto& info) { return std::string(answerCases()[info.param].name); });

// A bid that the earlier bids rule out. `ervoorgaan` goes to the table before the question is
// asked; only the first case uses a value other than 0.
struct WithdrawnCase {
    const char* name;
    QString mode;
    QString aantal;
    int ervoorgaan;
    std::function<void(PopupQuestion&)> press;
};

class WithdrawnButton : public PopupQuestionTest, public ::testing::WithParamInterface<WithdrawnCase> {};

TEST_P(WithdrawnButton, SendsNothingAndLeavesThePopupOpen)
{
    ctx.table.ervoorgaan = GetParam().ervoorgaan;
    PopupQuestion* popup = open(GetParam().mode, GetParam().aantal);
    // The method is called directly, past any dimmed button, so the refusal has to sit in the
    // method itself.
    GetParam().press(*popup);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ctx.manager->popupOpen(), popup);
}

INSTANTIATE_TEST_SUITE_P(
    Bids, WithdrawnButton,
    ::testing::Values(
        WithdrawnCase{"JaAfterTwoTrue", "true", "0", 2, [](PopupQuestion& p) { p.ja(); }},
        WithdrawnCase{"TroelOutsideATroelRound", "", "", 0, [](PopupQuestion& p) { p.troel(); }},
        WithdrawnCase{"PassInATroelRound", "MODE_troel", "0", 0, [](PopupQuestion& p) { p.nee(); }},
        WithdrawnCase{"SoloInATroelRound", "MODE_troel", "0", 0, [](PopupQuestion& p) { p.solo(); }},
        WithdrawnCase{"MiserieOverMiserie", "MODE_miserie", "0", 0, [](PopupQuestion& p) { p.miserie(); }},
        WithdrawnCase{"AbondanceOverMiserie", "MODE_miserie", "0", 0,
                      [](PopupQuestion& p) { p.abondance(); }},
        WithdrawnCase{"OpenMiserieOverSolo", "MODE_SOLO", "0", 0, [](PopupQuestion& p) { p.openMiserie(); }},
        WithdrawnCase{"SoloSlimOverSoloSlim", "MODE_SOLOSLIM", "0", 0,
                      [](PopupQuestion& p) { p.soloSlim(); }},
        WithdrawnCase{"AbondanceOverTwelve", "MODE_ABONDANCE_IN_TROEF", "12", 0,
                      [](PopupQuestion& p) { p.abondance(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupQuestionTest, FillingMovesTheHandIntoTheRowStillAndUntouchable)
{
    // Leaves card 0 moving towards x 500 when the dialog takes it. The dialog must stop that
    // movement, or half a second later the card would have drifted out of the row.
    ctx.tweener.to(human.cards[0], 1, {{platform::TweenProperty::X, 500}});
    PopupQuestion* popup = open();
    ctx.scheduler.advanceBy(500);
    ASSERT_EQ(popup->cardsHolder()->children().size(), static_cast<std::size_t>(HAND));
    for (int i = 0; i < HAND; ++i) {
        const C_card* card = human.cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(card->parent(), popup->cardsHolder());
        EXPECT_EQ(card->position(), (scene::Point{popup->cardRowLeft(HAND) + 30.0 * i, 0}));
    }
    // The row's middle is the stage's.
    EXPECT_DOUBLE_EQ(2 * human.cards[0]->x + 3 * 30 + 60, popup->width());
    // Laying the cards in the row changes their position only; the home point on the table stays.
    EXPECT_EQ(human.cards[0]->startPos, (scene::Point{100, 360}));
    EXPECT_FALSE(popup->cardsHolder()->touchable);
    // The spacing can change while the dialog is open, so `resize()` has to read it again instead
    // of keeping the 30 it was filled with.
    ctx.vc.CARD_SPATIEERING = 20;
    popup->resize();
    // The left margin counts twice, plus three steps and one card of 60: the row is 120 wide at
    // spacing 20 and 150 at spacing 30.
    EXPECT_DOUBLE_EQ(2 * human.cards[0]->x + 3 * 20 + 60, popup->width());
    EXPECT_EQ(human.cards[3]->position(), (scene::Point{popup->cardRowLeft(HAND) + 60, 0}));
}

TEST_F(PopupQuestionTest, AfterTheAnswerTheHandIsBackOnTheTableAtItsHomePoints)
{
    PopupQuestion* popup = open();
    popup->nee();
    EXPECT_EQ(slotAtCalculate, nullptr);
    for (int i = 0; i < HAND; ++i) {
        const C_card* card = human.cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(card->parent(), &ctx.table.gameScreen);
        // These are the points set by the table's callback, 200, 230, 260 and 290. The table must
        // work them out before the cards are put down, or they would land at their old places from
        // 100.
        EXPECT_EQ(card->position(), (scene::Point{200.0 + 30 * i, 360}));
    }
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
    EXPECT_FALSE(ctx.manager->fuzzy()->visible);
}

TEST_F(PopupQuestionTest, TheAnswerGoesOutWithTheSlotFreeAndTheHandOnTheTable)
{
    open()->ja();
    // Whoever hears the answer may open the next dialog at once, so the slot must be free and the
    // cards back before it is sent.
    EXPECT_EQ(slotAtAnswer, nullptr);
    EXPECT_EQ(cardParentAtAnswer, &ctx.table.gameScreen);
}

TEST_F(PopupQuestionTest, APopupWaitingBehindAnotherTakesTheHandOnlyWhenItComesOnScreen)
{
    // The message holds the slot, so the question is asked while its dialog still waits. Taking
    // the cards already would make them vanish from the table behind the message.
    auto* message = ctx.manager->addPopUp(std::make_unique<PopupMessage>(ctx.vc, *ctx.manager, "x", [] {}));
    PopupQuestion* popup = open();
    EXPECT_EQ(human.cards[0]->parent(), &ctx.table.gameScreen);
    message->ok();
    ctx.scheduler.advanceBy(250);
    EXPECT_EQ(ctx.manager->popupOpen(), popup);
    EXPECT_EQ(human.cards[0]->parent(), popup->cardsHolder());
}

TEST_F(PopupQuestionTest, ClosedByTheTableItGivesTheHandBackAndSendsNothing)
{
    PopupQuestion* popup = open();
    ctx.manager->removePopup();
    // The table's close counts as the end of the question, so a late press must not send an
    // answer.
    popup->nee();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(human.cards[2]->parent(), &ctx.table.gameScreen);
    // Card 2 returns to its old place, 100 + 2 * 30 = 160, and not to the 260 that the table's
    // callback would give it.
    EXPECT_EQ(human.cards[2]->position(), (scene::Point{160, 360}));
}

} // namespace
} // namespace tarvel::test
