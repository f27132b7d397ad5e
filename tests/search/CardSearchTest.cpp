// The searching choice of a card: it finds the card that wins the game where only one does,
// keeps to the cards it is allowed, and makes the same choice on any thread, run after run.
#include "RandomGames.h"

#include "search/CardSearch.h"

#include <gtest/gtest.h>

#include <thread>

namespace tarvel::search {
namespace {

// What `seat` knows of the true position: its own hand, the rest unseen.
Knowledge knowledgeOf(const Position& truth, const Contract& c, int seat)
{
    Knowledge k;
    k.seat = seat;
    k.contract = c;
    k.position = truth;
    for (int s = 0; s < SEATS; ++s) {
        const auto i = static_cast<std::size_t>(s);
        k.handSizes[i] = countOf(truth.hands[i]);
        if (s != seat) {
            k.unseen |= truth.hands[i];
            k.position.hands[i] = 0;
        }
    }
    return k;
}

TEST(CardSearch, LeadsTheTrumpThatDrawsTheLastTrumpBeforeCashingItsSuit)
{
    // Solo in hearts, two tricks to go: the declarer holds the ace of hearts and the ace of
    // spades; one defender still has a heart. Leading the spade first lets the heart ruff it.
    const Contract solo = contractOf({TableVocabulary::MODE_SOLO, 4, 0b0001, 0});
    Position p;
    p.tricksPlayed = 11;
    p.declaringTricks = 11;
    p.hands[0] = bitOf(cardOf(4, 14)) | bitOf(cardOf(1, 14));
    p.hands[1] = bitOf(cardOf(4, 2)) | bitOf(cardOf(2, 3));
    p.hands[2] = bitOf(cardOf(2, 4)) | bitOf(cardOf(3, 5));
    p.hands[3] = bitOf(cardOf(2, 5)) | bitOf(cardOf(3, 6));
    const CardChoice choice = chooseCard(knowledgeOf(p, solo, 0), legalCards(p, solo), 1);
    EXPECT_EQ(choice.card, cardOf(4, 14));
    EXPECT_GT(choice.meanPoints[static_cast<std::size_t>(cardOf(4, 14))],
              choice.meanPoints[static_cast<std::size_t>(cardOf(1, 14))]);
}

TEST(CardSearch, ChoosesAnAllowedCardAndTheSameOnEveryThread)
{
    platform::SeededRandom random(12);
    std::vector<Knowledge> decisions;
    std::vector<CardSet> allowed;
    for (const ContractCase& cc : everyContract()) {
        const Contract contract = contractOf(cc);
        Position p = randomDeal(random, contract, below(random, SEATS));
        playRandomly(random, p, contract, 4 + below(random, 30));
        if (p.over)
            continue;
        decisions.push_back(knowledgeOf(p, contract, p.toPlay()));
        allowed.push_back(legalCards(p, contract));
    }
    std::vector<Card> alone;
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        alone.push_back(chooseCard(decisions[i], allowed[i], 99 + i).card);
        EXPECT_NE(allowed[i] & bitOf(alone.back()), 0u);
    }
    std::vector<std::vector<Card>> together(4, std::vector<Card>(decisions.size()));
    std::vector<std::thread> threads;
    for (auto& out : together)
        threads.emplace_back([&, out = &out] {
            for (std::size_t i = 0; i < decisions.size(); ++i)
                (*out)[i] = chooseCard(decisions[i], allowed[i], 99 + i).card;
        });
    for (auto& t : threads)
        t.join();
    for (const auto& out : together)
        EXPECT_EQ(out, alone);
}

} // namespace
} // namespace tarvel::search
