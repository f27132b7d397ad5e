/*
 * Checks the fifty-two cards, the two decks that hold them and the turning of a single card. A
 * card's position in the table is the thread through the deck tests: cardTable(), cardPosition(),
 * cardsOrig and deckIndex must agree on it, for Deck and V_Deck alike. The lookup tests use names
 * that share storage, to show that a name is found by its text. The last tests turn one C_card and
 * look at which side is visible and which child is on top.
 */
#include "cards/C_card.h"
#include "cards/CardTable.h"
#include "cards/Deck.h"
#include "base/Constants.h"
#include "scene/AtlasSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace tarvel {
namespace {

// Each suit takes thirteen positions, so pos is thirteen times the suits before it plus value
// minus 2. For "Schoppen 10" that is 13 + 8 = 21.
struct Expected {
    int pos;
    const char* naam;
    int soort;
    int value;
    const char* texture;
};

TEST(Deck, HoldsTheCardsHartenSchoppenRuitenKlaverenEachRisingFromTwoToTheAce)
{
    const Deck deck;
    const Expected table[] = {
        {0, "Harten 2", TableVocabulary::HARTEN, 2, "harten2"},
        {10, "Harten Koningin", TableVocabulary::HARTEN, 12, "hartenKoningin"},
        {11, "Harten Koning", TableVocabulary::HARTEN, 13, "hartenKoning"},
        {12, "Harten Aas", TableVocabulary::HARTEN, 14, "hartenAas"},
        {13, "Schoppen 2", TableVocabulary::SCHOPPEN, 2, "schoppen2"},
        {21, "Schoppen 10", TableVocabulary::SCHOPPEN, 10, "schoppen10"},
        {22, "Schoppen Boer", TableVocabulary::SCHOPPEN, 11, "schoppenBoer"},
        {26, "Ruiten 2", TableVocabulary::RUITEN, 2, "ruiten2"},
        {38, "Ruiten Aas", TableVocabulary::RUITEN, 14, "ruitenAas"},
        {39, "Klaveren 2", TableVocabulary::KLAVEREN, 2, "klaveren2"},
        {51, "Klaveren Aas", TableVocabulary::KLAVEREN, 14, "klaverenAas"},
    };
    // Stops the test if the size is wrong, because the rows below index up to 51 without a check.
    ASSERT_EQ(deck.cardsOrig.size(), 52u);
    for (const Expected& e : table) {
        const C_card* card = deck.cardsOrig[static_cast<std::size_t>(e.pos)];
        EXPECT_EQ(card->naam, QString::fromUtf8(e.naam)) << e.pos;
        EXPECT_EQ(card->soort, e.soort) << e.naam;
        EXPECT_EQ(card->value, e.value) << e.naam;
        EXPECT_EQ(card->voorkant.img.texture, QString::fromUtf8(e.texture)) << e.naam;
    }
    // Both lists hold pointers, so this says that a new working pile consists of the very same
    // cards, in table order.
    EXPECT_EQ(deck.cards, deck.cardsOrig);
}

TEST(Deck, BothSidesHoldTheSameCardsInTheSameOrder)
{
    const Deck deck;
    const V_Deck vDeck;
    for (std::size_t i = 0; i < 52; ++i) {
        EXPECT_EQ(deck.cardsOrig[i]->naam, vDeck.cards[i]->naam);
        EXPECT_EQ(deck.cardsOrig[i]->soort, vDeck.cards[i]->soort);
        EXPECT_EQ(deck.cardsOrig[i]->value, vDeck.cards[i]->value);
    }
}

TEST(Deck, EveryValueFromTwoToTheAceOccursOncePerSuit)
{
    const Deck deck;
    // A multiset keeps duplicates, so a card that occurs twice shows as a count of two instead of
    // disappearing.
    std::map<int, std::multiset<int>> valuesBySuit;
    for (const C_card* card : deck.cardsOrig)
        valuesBySuit[card->soort].insert(card->value);
    ASSERT_EQ(valuesBySuit.size(), 4u);
    for (const auto& [soort, values] : valuesBySuit) {
        // Thirteen values in all, with each from 2 to the ace found once, leave no room for a
        // value outside that range.
        ASSERT_EQ(values.size(), 13u) << soort;
        for (int v = 2; v <= TableVocabulary::AAS; ++v)
            EXPECT_EQ(values.count(v), 1u) << "suit " << soort << " value " << v;
    }
}

TEST(Deck, LookupByNameFindsTheCardOnBothSides)
{
    Deck deck;
    V_Deck vDeck;
    for (const char* naam : {"Harten Koningin", "Schoppen 10", "Klaveren Aas", "Ruiten 2"}) {
        const QString name = QString::fromUtf8(naam);
        // Checked before the name is read through the result, since a failed lookup gives null.
        ASSERT_NE(deck.find(name), nullptr) << naam;
        EXPECT_EQ(deck.find(name)->naam, name);
        ASSERT_NE(vDeck.find(name), nullptr) << naam;
        EXPECT_EQ(vDeck.find(name)->naam, name);
    }
}

TEST(Deck, ACopyOfACardsNameFindsThatCardAndAShorterTextOverItsStorageIsReadForWhatItSays)
{
    for (int i = 0; i < DECK_SIZE; ++i) {
        // Copying a QString shares its storage, so this name has the same address as the one in
        // the table.
        const QString copy = cardTable()[static_cast<std::size_t>(i)].naam;
        EXPECT_EQ(cardPosition(copy), i) << copy.toStdString();
    }
    // "Harten Koning" is the start of "Harten Koningin": same storage, another card.
    const QString& koningin = cardTable()[10].naam;
    ASSERT_EQ(koningin, QStringLiteral("Harten Koningin"));
    // fromRawData() makes a text over the existing characters without copying them. The first 13
    // spell "Harten Koning", the card at 11, although they lie in the name of card 10; a lookup by
    // address alone would answer 10. The first 12 spell no card at all.
    EXPECT_EQ(cardPosition(QString::fromRawData(koningin.constData(), 13)), 11);
    EXPECT_EQ(cardPosition(QString::fromRawData(koningin.constData(), 12)), std::nullopt);
}

// The order of the lookups is the point: the same name twice, a shorter text at the same address,
// an equal text in other storage, a name that does not exist, another card, and back to the first.
// The expected positions are 10, 10, 11, 10, 10, none, 0 and 10.
TEST(Deck, TheComputersDeckAnswersEachLookupForItsOwnNameWhateverWasLookedUpBefore)
{
    V_Deck vDeck;
    const QString& koningin = cardTable()[10].naam;
    const QString koning = QString::fromRawData(koningin.constData(), 13);
    const QString lookups[] = {koningin,
                               koningin,
                               koning,
                               QString::fromUtf8("Harten Koningin"),
                               koningin,
                               QString::fromUtf8("Harten Konin"),
                               cardTable()[0].naam,
                               koningin};
    for (const QString& naam : lookups) {
        const V_card* found = vDeck.find(naam);
        const auto expected = cardPosition(naam);
        ASSERT_EQ(found != nullptr, expected.has_value()) << naam.toStdString();
        if (found != nullptr) {
            // Compares the card itself and not its name. The pile has not been shuffled here, so
            // the position is also the index.
            EXPECT_EQ(found, vDeck.cards[static_cast<std::size_t>(*expected)]) << naam.toStdString();
        }
    }
}

TEST(Deck, LookupOfANameThatIsNotOneOfTheFiftyTwoFindsNoneOnBothSides)
{
    Deck deck;
    V_Deck vDeck;
    // Near misses: values outside the range, a small first letter, a trailing space and a texture
    // name. The match has to be exact.
    for (const char* naam : {"", "Harten 1", "Harten 15", "harten 2", "Harten Aas ", "hartenAas", "Joker"}) {
        EXPECT_EQ(deck.find(QString::fromUtf8(naam)), nullptr) << naam;
        EXPECT_EQ(vDeck.find(QString::fromUtf8(naam)), nullptr) << naam;
    }
}

// The working pile is shuffled, shortened, emptied and refilled, as dealing might do. It holds
// pointers, so removing one leaves the card in place, and find() still returns "Harten 2" while
// the pile holds just "Klaveren Aas".
TEST(Deck, CardsOrigKeepsTableOrderWhateverHappensToTheWorkingPile)
{
    Deck deck;
    const std::vector<C_card*> before = deck.cardsOrig;
    std::mt19937 shuffle(7);
    std::shuffle(deck.cards.begin(), deck.cards.end(), shuffle);
    deck.cards.erase(deck.cards.begin(), deck.cards.begin() + 13);
    deck.cards.clear();
    deck.cards.push_back(before[51]);
    EXPECT_EQ(deck.cardsOrig, before);
    EXPECT_EQ(deck.find(QStringLiteral("Harten 2")), before[0]);
}

// Goes round in both directions, from position to card to deckIndex and from the name back to the
// position.
TEST(Deck, EachCardKnowsItsPlaceInDeckOrderSoThatThePlaceNamesItBackOnBothSides)
{
    Deck deck;
    V_Deck vDeck;
    for (std::size_t i = 0; i < deck.cardsOrig.size(); ++i) {
        const C_card* card = deck.cardsOrig[i];
        EXPECT_EQ(card->deckIndex, i) << card->naam.toStdString();
        EXPECT_EQ(cardPosition(card->naam), static_cast<int>(i)) << card->naam.toStdString();
        EXPECT_EQ(vDeck.cardsOrig[i]->deckIndex, i) << card->naam.toStdString();
    }
}

TEST(C_card, ItsFaceIsNamedForScreenReadersItsBackNotAndItsFaceCarriesTheShadow)
{
    const C_card card(cardTable()[10]);
    EXPECT_EQ(card.voorkant.accessibleName, QStringLiteral("Harten Koningin"));
    EXPECT_EQ(card.achterkant.accessibleName, QStringLiteral("Gesloten kaart"));
    EXPECT_TRUE(card.accessibleName.isEmpty()) << "the face that shows speaks for the card";
    EXPECT_TRUE(card.voorkant.img.dropShadow);
    EXPECT_EQ(card.achterkant.img.texture, QStringLiteral("achterkant"));
    // Measured in the card's own coordinates, so where the card is placed plays no part.
    const scene::Rect bounds = card.boundsIn(&card);
    EXPECT_EQ(bounds.width, scene::CARD_SIZE.width);
    EXPECT_EQ(bounds.height, scene::CARD_SIZE.height);
}

enum class Flip { None, NaarAchterkant, NaarVoorkant, MakeClickable };

// What must hold after the step. Visibility and order are separate: after turning to the back,
// makeClickable() puts the face on top while the back is still the side that shows.
struct FlipStep {
    Flip flip;
    bool faceShows;
    bool backShows;
    bool faceOnTop;
};

// The last child counts as the top one; null if there are none.
const scene::Node* topChild(const C_card& card)
{
    return card.children().empty() ? nullptr : card.children().back();
}

TEST(C_card, ShowsOnlyItsFaceOrOnlyItsBackAfterEachTurn)
{
    C_card card(cardTable()[0]);
    // All steps act on the same card, so each starts from the state the one before it left.
    // Turning to the back twice in a row must change nothing the second time.
    const FlipStep steps[] = {
        {Flip::None, true, false, true},
        {Flip::NaarAchterkant, false, true, false},
        {Flip::MakeClickable, false, true, true},
        {Flip::NaarVoorkant, true, false, true},
        {Flip::NaarAchterkant, false, true, false},
        {Flip::NaarAchterkant, false, true, false},
        {Flip::NaarVoorkant, true, false, true},
        {Flip::MakeClickable, true, false, true},
    };
    int n = 0;
    for (const FlipStep& step : steps) {
        switch (step.flip) {
        case Flip::None:
            break;
        case Flip::NaarAchterkant:
            card.omDraaienNaarAchterkant();
            break;
        case Flip::NaarVoorkant:
            card.omDraaienNaarVoorkant();
            break;
        case Flip::MakeClickable:
            card.makeClickable();
            break;
        }
        // The back of a new card exists but is not yet a child, so it counts as showing only if it
        // is both attached and visible.
        const bool backShows = card.hasChild(&card.achterkant) && card.achterkant.effectivelyVisible();
        EXPECT_EQ(card.voorkant.effectivelyVisible(), step.faceShows) << "step " << n;
        EXPECT_EQ(backShows, step.backShows) << "step " << n;
        const scene::Node* expectedTop =
            step.faceOnTop ? static_cast<const scene::Node*>(&card.voorkant) : &card.achterkant;
        EXPECT_EQ(topChild(card), expectedTop) << "step " << n;
        // Repeated turns must not attach a side a second time.
        EXPECT_LE(card.children().size(), 2u);
        ++n;
    }
}

TEST(C_card, ANewCardHasItsBackMadeButNotYetAmongItsChildren)
{
    const C_card card(cardTable()[0]);
    EXPECT_EQ(card.children().size(), 1u);
    EXPECT_FALSE(card.hasChild(&card.achterkant));
}

} // namespace
} // namespace tarvel
