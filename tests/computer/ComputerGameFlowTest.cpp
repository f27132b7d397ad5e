// Whole games against a small referee that plays the table master's part: it checks every card
// the agents play, settles the tricks, names the next seat and plays the human's seat itself.
#include "AgentTable.h"

#include "rules/TrickRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tarvel;
using V = tarvel::V_constants;

namespace {
// Caps the timers fired by one runUntil call, so agents that keep setting timers without finishing
// a game fail an assertion instead of hanging the test.
constexpr std::size_t STEP_BOUND = 20000;
constexpr double HUMAN_DELAY = 0;
constexpr int TRICKS_PER_GAME = 13;

const CardIdentity& identity(const QString& naam)
{
    return cardTable()[static_cast<std::size_t>(*cardPosition(naam))];
}

// The sides are listed by seat, and seats with the same number play together: {1, 0, 0, 1} puts
// seats 0 and 3 against 1 and 2.
struct Contract {
    const char* name;
    QString mode;
    int troef;
    std::array<int, 4> sides;
};

// Keeps its own copy of the hands, the running trick and the seat to play. Two room messages drive
// it: onPlay judges a card and announces the next seat, onTurn plays for seat 0. Its listeners and
// timers hold a bare pointer to it, so it must stay alive while the table runs. Faults pile up
// across games, so one check at the end covers them all.
class Referee {
public:
    explicit Referee(AgentTable& table) : table_(table)
    {
        table_.room.addEventListener(V::MSG_PLAY_CARD, this, [this](const RoomMessage& m) { onPlay(m); });
        table_.room.addEventListener(V::MSG_NEXT_PLAYER, this, [this](const RoomMessage& m) { onTurn(m); });
    }

    void startGame(const AgentTable::Hands& hands, const Contract& contract, int leader)
    {
        // The state is set before anything is sent, because newGame announces the leader at once:
        // with open_ still false, onTurn would ignore a human leader and the game would never
        // start.
        hands_ = hands;
        contract_ = contract;
        trick_.clear();
        tricks_ = 0;
        turn_ = leader;
        open_ = true;
        humanPending_ = false;
        table_.deal(hands);
        table_.newGame(contract.mode, contract.troef, contract.sides, leader);
    }

    // Gathers the cards in the middle of the game, as a redeal on request does.
    void abandon()
    {
        // Closed first, so that a card arriving from now on counts as a fault and human turns are
        // ignored.
        open_ = false;
        table_.send(V::MSG_KAARTEN_TERUG_BIJEEN);
    }

    // Runs the clock one timer at a time until the game is over or nothing is left to run.
    void runUntil(const std::function<bool()>& stop)
    {
        // The condition is tested before each timer, and reaching the bound returns without a
        // word, so callers check the outcome themselves.
        for (std::size_t step = 0; step < STEP_BOUND && !stop(); ++step) {
            const auto next = table_.scheduler.nextDeadline();
            if (!next)
                return;
            table_.scheduler.fireNext(*next);
        }
    }

    bool over() const { return open_ && tricks_ == TRICKS_PER_GAME; }
    int tricks() const { return tricks_; }
    int turn() const { return turn_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    int seatOf(const QString& id) const
    {
        for (int seat = 0; seat < 4; ++seat)
            if (table_.id(seat) == id)
                return seat;
        // No turn is ever -1, so onPlay reports an unknown sender as out of turn before the value
        // can index a hand.
        return -1;
    }

    bool isLegal(int seat, const QString& card) const
    {
        const auto& hand = hands_[static_cast<std::size_t>(seat)];
        const int soort = identity(card).soort;
        if (!trick_.empty()) {
            const int led = identity(trick_.front()).soort;
            const bool canFollow = std::any_of(hand.begin(), hand.end(),
                                               [&](const QString& c) { return identity(c).soort == led; });
            return !canFollow || soort == led;
        }
        if (tricks_ > 0)
            return true;
        // The first lead of a troel must be an ace, of whatever suit.
        if (contract_.mode == V::MODE_Troel)
            return identity(card).value == V::AAS;
        // Other games may not open with the contract's trump unless the hand holds nothing else.
        const bool onlyTrumps = std::all_of(
            hand.begin(), hand.end(), [&](const QString& c) { return identity(c).soort == contract_.troef; });
        return onlyTrumps || soort != contract_.troef;
    }

    void fault(const std::string& what) { faults_.push_back(what); }

    void onPlay(const RoomMessage& m)
    {
        const QString card = m.data.var(1).text();
        const int seat = seatOf(m.data.var(4).text());
        if (!open_)
            return fault("a card after the game was closed: " + card.toStdString());
        if (seat != turn_)
            return fault("out of turn: " + card.toStdString());
        auto& hand = hands_[static_cast<std::size_t>(seat)];
        const auto held = std::find(hand.begin(), hand.end(), card);
        if (held == hand.end())
            return fault("not in hand: " + card.toStdString());
        // An illegal card is noted but still played, so the game goes on and later faults are
        // found too; the three checks above leave the state untouched.
        if (!isLegal(seat, card))
            fault("illegal card: " + card.toStdString());
        hand.erase(held);
        trick_.push_back(card);
        if (trick_.size() < 4) {
            turn_ = (seat + 1) % 4;
            table_.nextPlayer(turn_);
            return;
        }
        std::vector<rules::SuitValue> played;
        for (const QString& c : trick_)
            played.push_back({identity(c).soort, identity(c).value});
        // turn_ is still the seat of the fourth card, so one further is the seat that led. If seat
        // 1 led, turn_ is 0, and a winning index of 2 gives (0 + 1 + 2) % 4 = seat 3.
        turn_ = (turn_ + 1 + rules::winningCardIndex(played, contract_.troef)) % 4;
        trick_.clear();
        if (++tricks_ < TRICKS_PER_GAME)
            table_.nextPlayer(turn_);
    }

    void onTurn(const RoomMessage& m)
    {
        // newGame announces the leader twice; the pending flag turns that into one timer and one
        // card.
        if (seatOf(m.data.var(1).text()) != AgentTable::HUMAN || humanPending_ || !open_)
            return;
        humanPending_ = true;
        table_.scheduler.singleShot(HUMAN_DELAY, [this] {
            // Cleared before the card goes out: if it completes a trick that seat 0 wins, onPlay
            // names seat 0 again inside playCard, and a flag still set would drop that turn and
            // stall the game.
            humanPending_ = false;
            const auto& hand = hands_[AgentTable::HUMAN];
            const auto legal = std::find_if(hand.begin(), hand.end(),
                                            [&](const QString& c) { return isLegal(AgentTable::HUMAN, c); });
            if (open_ && turn_ == AgentTable::HUMAN && legal != hand.end())
                table_.playCard(AgentTable::HUMAN, *legal);
        });
    }

    AgentTable& table_;
    AgentTable::Hands hands_;
    Contract contract_;
    std::vector<QString> trick_;
    int tricks_ = 0;
    int turn_ = 0;
    bool open_ = false;
    bool humanPending_ = false;
    std::vector<std::string> faults_;
};

AgentTable::Hands shuffledDeal(std::uint64_t seed)
{
    std::vector<QString> deck;
    for (const auto& card : cardTable())
        deck.push_back(card.naam);
    platform::SeededRandom random(seed);
    // Swaps from the back with a position from 0 to i: at i = 51 a draw of 0.5 picks 0.5 * 52 =
    // 26. The same seed gives the same deal.
    for (std::size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[static_cast<std::size_t>(random.next() * static_cast<double>(i + 1))]);
    AgentTable::Hands hands;
    for (std::size_t i = 0; i < deck.size(); ++i)
        hands[i / 13].push_back(deck[i]);
    return hands;
}

// Three aces to seat 3, the Ruiten ace to the leader, seat 1.
AgentTable::Hands troelDeal(std::uint64_t seed)
{
    AgentTable::Hands hands = shuffledDeal(seed);
    // Swapping keeps all 52 cards in play, and the separate slots stop a later ace from pushing
    // out an earlier one. The loop may meet the moved ace again in its new slot, where it swaps
    // with itself.
    const auto place = [&](const QString& ace, int seat, std::size_t slot) {
        for (auto& hand : hands)
            for (auto& card : hand)
                if (card == ace)
                    std::swap(card, hands[static_cast<std::size_t>(seat)][slot]);
    };
    place(QStringLiteral("Ruiten Aas"), 1, 0);
    place(QStringLiteral("Harten Aas"), 3, 0);
    place(QStringLiteral("Schoppen Aas"), 3, 1);
    place(QStringLiteral("Klaveren Aas"), 3, 2);
    return hands;
}

const Contract CONTRACTS[] = {
    {"2vs2", V::MODE_2vs2, V::HARTEN, {1, 0, 0, 1}},
    {"1vs3", V::MODE_1vs3, V::SCHOPPEN, {1, 1, 1, 0}},
    {"miserie", V::MODE_MISERIE, V::GEEN_TROEF, {1, 1, 0, 1}},
    {"open miserie", V::MODE_OPEN_MISERIE, V::GEEN_TROEF, {1, 0, 1, 1}},
    {"solo slim", V::MODE_SOLOSLIM, V::KLAVEREN, {1, 1, 1, 0}},
    {"abondance", V::MODE_ABONDANCE_TROEF_KIEZEN, V::RUITEN, {1, 0, 1, 1}},
};
// Kept out of CONTRACTS because its opening needs a leader who holds an ace, which shuffledDeal
// does not promise.
const Contract TROEL{"troel", V::MODE_Troel, V::RUITEN, {1, 0, 1, 0}};
} // namespace

class ComputerGameFlow : public ::testing::TestWithParam<QString> {};

// One table serves 24 games, six contracts times four leaders with seeds 1 to 24, so state left
// over from one game can upset the next. The final count of 52 * 24 = 1248 cards includes the
// human's.
TEST_P(ComputerGameFlow, AgentsPlayWholeGamesLegallyOneCardPerTrickWithoutStalling)
{
    AgentTable table(GetParam(), 1, 7);
    Referee referee(table);
    std::uint64_t seed = 1;
    for (const Contract& contract : CONTRACTS) {
        for (int leader = 0; leader < 4; ++leader, ++seed) {
            referee.startGame(shuffledDeal(seed), contract, leader);
            referee.runUntil([&] { return referee.over(); });
            ASSERT_TRUE(referee.over())
                << contract.name << " seed " << seed << ": stalled after " << referee.tricks() << " tricks";
            for (int seat = 1; seat < 4; ++seat) {
                EXPECT_TRUE(table.handOf(seat).empty());
                const V_Game* game = table.agent(seat).party()->currentGame();
                ASSERT_EQ(game->rounds.size(), 13u);
                EXPECT_TRUE(std::all_of(game->rounds.begin(), game->rounds.end(),
                                        [](const auto& r) { return r.cards.size() == 4; }));
            }
        }
    }
    EXPECT_EQ(referee.faults(), std::vector<std::string>{});
    EXPECT_EQ(table.sentOf(V::MSG_PLAY_CARD).size(), 52u * 24u);
}

TEST_P(ComputerGameFlow, TroelLeaderOpensWithItsAceAndTheGameRunsToTheEnd)
{
    AgentTable table(GetParam(), 1, 11);
    Referee referee(table);
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        // newGame already names seat 1 twice, so with the extra call it hears of its turn three
        // times; a second card from it would be reported as out of turn.
        referee.startGame(troelDeal(seed), TROEL, 1);
        // The table names the troel starter once more.
        table.nextPlayer(1);
        referee.runUntil([&] { return referee.over(); });
        ASSERT_TRUE(referee.over()) << "seed " << seed;
    }
    EXPECT_EQ(referee.faults(), std::vector<std::string>{});
}

TEST_P(ComputerGameFlow, AGameAbandonedMidwaySendsNoLateCardsAndTheNextGameIsPlayedNormally)
{
    AgentTable table(GetParam(), 1, 5);
    Referee referee(table);
    referee.startGame(shuffledDeal(3), CONTRACTS[0], 1);
    // Stop while an agent has chosen its card and the card is on its way.
    const auto cardOnItsWay = [&] {
        if (referee.tricks() < 5 || referee.turn() == AgentTable::HUMAN)
            return false;
        return table.agent(referee.turn()).party()->currentGame()->currentRound()->played &&
               table.scheduler.pendingCount() > 0;
    };
    referee.runUntil(cardOnItsWay);
    // The run could also have ended at the bound or with no timers left, so the state is confirmed
    // before the game is broken off.
    ASSERT_TRUE(cardOnItsWay());
    referee.abandon();
    // A card timer that survived and falls due in this stretch would be recorded as a card after
    // the close.
    table.scheduler.advanceBy(60000);
    EXPECT_EQ(referee.faults(), std::vector<std::string>{});

    referee.startGame(shuffledDeal(4), CONTRACTS[1], 2);
    referee.runUntil([&] { return referee.over(); });
    EXPECT_TRUE(referee.over());
    EXPECT_EQ(referee.faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerGameFlow,
                         ::testing::Values(ViewConstants::difficulty_EASY, ViewConstants::difficulty_NORMAL,
                                           ViewConstants::difficulty_HARD),
                         [](const auto& info) { return info.param.toStdString(); });
