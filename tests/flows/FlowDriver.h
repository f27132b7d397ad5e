// Plays the human's seat through its controls while the clock runs: deals with the cut given,
// answers each bidding question from a list (then passes), confirms its cards and plays the
// lowest or highest legal card. Everything else is the table's own doing.
#pragma once

#include "table/TableFixture.h"

#include <deque>

namespace tarvel::test {

struct HumanAnswer {
    Bid bid = Bid::Nee;
    int soort = 0;
    QString aantal;
};

struct HumanPolicy {
    std::deque<HumanAnswer> answers;
    HumanActions::Keuze keuze = HumanActions::Keuze::Laagste;
    int cut = 3;
    bool play = true;
};

class FlowDriver {
public:
    static constexpr int ACTIONS_PER_STEP = 3;

    FlowDriver(TableFixture& t, HumanPolicy policy = {}) : t_(t), policy_(std::move(policy)) {}

    // One look at the screen: the human does what is asked of him, if anything.
    bool act()
    {
        HumanActions& human = t_.human();
        if (human.pressDeal(policy_.cut))
            return true;
        if (human.biddingPopupShown()) {
            HumanAnswer a = policy_.answers.empty() ? HumanAnswer{} : policy_.answers.front();
            if (!policy_.answers.empty())
                policy_.answers.pop_front();
            ++questions;
            // In a troel round there is no pass: go on with the troel.
            if (human.troelRoundShown() && a.bid != Bid::OpenMiserie && a.bid != Bid::SoloSlim)
                a = {Bid::Troel};
            return human.answer(a.bid, a.soort, a.aantal);
        }
        if (human.confirmCard())
            return true;
        if (policy_.play && human.myTurn())
            if (C_card* card = human.kiesKaart(policy_.keuze))
                return human.dragCardToTable(card);
        return false;
    }

    bool runUntil(const std::function<bool()>& done, double maxMs = 30 * 60 * 1000)
    {
        // At most a few actions per moment of the clock, so a refused drop cannot spin forever.
        return t_.runUntil(
            [&] {
                for (int i = 0; i < ACTIONS_PER_STEP && act(); ++i) {
                }
                return done();
            },
            maxMs);
    }

    // Until the current game (or the next one to start) has ended and its row is booked.
    bool playGame()
    {
        const std::size_t rows = t_.main().score().size();
        return runUntil([&] { return t_.main().score().size() > rows; });
    }

    void answerNext(HumanAnswer a) { policy_.answers.push_back(a); }
    HumanPolicy& policy() { return policy_; }
    int questions = 0;

private:
    TableFixture& t_;
    HumanPolicy policy_;
};

} // namespace tarvel::test
