/*
 * Runs one deal at a table where the computer clients share a room and the code here acts as table
 * master: it sends the room's messages and listens for the replies. play() deals and opens the
 * bidding; onAnswer then asks seat after seat until the fourth answer closes the round and
 * startGame opens the game, and onPlay takes the cards until score() sets done_. Meanwhile the
 * loop in play() fires the scheduler step by step and times the steps in which a card is chosen.
 * An answer or card that does not fit the current state adds a fault and leaves the game as it
 * was.
 */
#include "ArenaTable.h"

#include "base/Constants.h"
#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/CardTable.h"
#include "computer/ComputerPlayerCode.h"
#include "records/V_Game.h"
#include "rules/DealRules.h"
#include "rules/Referee.h"
#include "rules/RondVraagRules.h"
#include "rules/Scoring.h"
#include "union/Client.h"
#include "union/Room.h"

#include "platform/Random.h"
#include "platform/Scheduler.h"

#include <chrono>
#include <limits>
#include <memory>
#include <optional>

namespace tarvel::arena {

namespace {
using V = TableVocabulary;
using Clock = std::chrono::steady_clock;

// A table that keeps firing timers without the game ending is stuck.
constexpr int STEP_BOUND = 100000;
constexpr double SPEED = 4;
constexpr int CARDS = 52;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const CardIdentity& cardAt(int position)
{
    return cardTable()[static_cast<std::size_t>(position)];
}

// Serves a single deal: the counters, the bids and the outcome are not reset, so a second play()
// would start from what the first left behind.
class ArenaTable {
public:
    ArenaTable(const std::array<QString, SEATS>& levels, std::uint64_t seed) : random_(seed)
    {
        // All the clients are made before the first agent, since each agent's context can hand out
        // the whole set of pointers. The seats share one scheduler and one random source, so the
        // order in which they draw is part of what a seed reproduces.
        for (int s = 0; s < SEATS; ++s) {
            const auto i = static_cast<std::size_t>(s);
            clients_[i] = std::make_unique<Client>(QStringLiteral("ID-arena-%1").arg(s));
            vcs_[i].scheduler = &scheduler_;
            vcs_[i].random = &random_;
            vcs_[i].difficulty = levels[i];
        }
        for (int s = 0; s < SEATS; ++s) {
            const auto i = static_cast<std::size_t>(s);
            ComputerContext context{vcs_[i], v_, [] { return SPEED; }, [this] { return ervoorgaan_; },
                                    [this] {
                                        return std::vector<IClient*>{clients_[0].get(), clients_[1].get(),
                                                                     clients_[2].get(), clients_[3].get()};
                                    }};
            agents_[i] = std::make_unique<ComputerPlayerCode>(QString::number(s), clients_[i].get(),
                                                              QStringLiteral("Arena-%1").arg(s), context);
        }
        // The agents were built with v_ while its room was still unset; it is filled in, and the
        // clients joined, before any agent starts.
        v_.room = &room_;
        for (auto& c : clients_)
            room_.join(c.get());
        for (auto& a : agents_)
            a->startTableForReal();
        // After the agents, as the table master listens after them.
        room_.addEventListener(V::MSG_ANTWOORD_GA_JE_ERVOOR, this,
                               [this](const RoomMessage& m) { onAnswer(m); });
        room_.addEventListener(V::MSG_PLAY_CARD, this, [this](const RoomMessage& m) { onPlay(m); });
    }
    ~ArenaTable()
    {
        // The listeners capture this, so they must be gone before the members are.
        room_.removeEventListener(V::MSG_ANTWOORD_GA_JE_ERVOOR, this);
        room_.removeEventListener(V::MSG_PLAY_CARD, this);
    }
    // The listeners, the contexts and vcs_ point into this object; a copy would still refer to the
    // original table.
    ArenaTable(const ArenaTable&) = delete;
    ArenaTable& operator=(const ArenaTable&) = delete;

    DealOutcome play(const ArenaDeal& deal)
    {
        deal_ = deal;
        hands_ = deal.hands;
        dealCards();
        startBidding();
        for (int steps = 0; !done_ && steps < STEP_BOUND; ++steps) {
            // Read before the step, because a step that plays a card moves turn_ on to another
            // seat.
            const int seat = turn_;
            // A step is timed as a decision only if the seat's played was unset before it and set
            // after it; steps that do other work record nothing.
            const bool chose = game_ && agentRound(seat) && agentRound(seat)->played;
            const Clock::time_point start = Clock::now();
            if (!scheduler_.fireNext(std::numeric_limits<double>::infinity()))
                break;
            if (game_ && !chose && agentRound(seat) && agentRound(seat)->played)
                outcome_.decisionMs[static_cast<std::size_t>(seat)].push_back(msSince(start));
        }
        // The loop can also end because fireNext returned false or the bound ran out. Such a play
        // keeps its 0 points and is marked by this fault.
        if (!done_)
            ++outcome_.faults;
        return outcome_;
    }

private:
    const QString& id(int seat) const { return clients_[static_cast<std::size_t>(seat)]->getClientID(); }
    int seatOf(const QString& clientID) const
    {
        for (int s = 0; s < SEATS; ++s)
            if (id(s) == clientID)
                return s;
        // No client has this ID. Both listeners book that as a fault.
        return -1;
    }
    const V_Round* agentRound(int seat) const
    {
        const V_Game* g = agents_[static_cast<std::size_t>(seat)]->party()->currentGame();
        return g ? g->currentRound() : nullptr;
    }
    void send(const QString& type, std::initializer_list<PayloadValue> values)
    {
        RoomMessage m{type, {}};
        int n = 1;
        // Payload slots are numbered from 1, so the first value lands in var(1).
        for (const auto& value : values)
            m.data.var(n++) = value;
        room_.dispatchEvent(m);
    }
    void showTrump(int troef)
    {
        for (ViewConstants& vc : vcs_)
            vc.huidigeTroef = troef;
    }

    void dealCards()
    {
        for (int s = 0; s < SEATS; ++s) {
            int place = 0;
            for (int card : hands_[static_cast<std::size_t>(s)])
                send(V::MSG_DEAL_CARD, {cardAt(card).naam, id(s), place++});
        }
        // The suit of the last card stands as trump during the bidding; startGame replaces it with
        // the trump of the contract.
        showTrump(cardAt(deal_.lastCard).soort);
        send(V::MSG_KAARTEN_VERDEELD, {cardAt(deal_.lastCard).naam, id(0)});
    }

    void startBidding()
    {
        std::array<std::vector<rules::SuitValue>, SEATS> suitValues;
        for (int s = 0; s < SEATS; ++s)
            for (int card : hands_[static_cast<std::size_t>(s)])
                suitValues[static_cast<std::size_t>(s)].push_back({cardAt(card).soort, cardAt(card).value});
        // A troel in the dealt hands is the standing bid before any seat has been asked.
        troel_ = rules::vindTroel(suitValues);
        hoogsteMode_ = troel_ ? V::MODE_Troel : QString();
        asked_ = 0;
        ask(deal_.dealer);
    }

    void ask(int seat)
    {
        // Count and seat are set before the question goes out, so an answer that arrives while
        // send is still running is matched against the right ones.
        ++asked_;
        asking_ = seat;
        const Clock::time_point start = Clock::now();
        send(V::MSG_VRAAG_GA_JE_ERVOOR,
             {id(seat), hoogsteMode_, hoogsteAantal_ ? PayloadValue(*hoogsteAantal_) : PayloadValue(),
              QString::number(cardAt(deal_.lastCard).soort), QString::number(troefSoort_)});
        outcome_.decisionMs[static_cast<std::size_t>(seat)].push_back(msSince(start));
    }

    void onAnswer(const RoomMessage& m)
    {
        const int seat = seatOf(m.data.var(5).text());
        if (seat != asking_ || game_) {
            ++outcome_.faults;
            return;
        }
        const QString antwoord = m.data.var(1).text();
        troefSoort_ = m.data.var(4).toInt(-1);
        // Anything but V::FALSE becomes the standing bid that the next seat is shown.
        if (antwoord != V::FALSE) {
            hoogsteMode_ = antwoord;
            hoogsteAantal_ = m.data.var(2).text();
        }
        if (antwoord == V::TRUE)
            ++ervoorgaan_;
        kant_ = rules::werkKantBij(kant_, antwoord, seat, troel_);
        // asked_ already includes the seat that has just answered. With dealer 2 the order is 2,
        // 3, 0, 1, and the fourth answer falls through to close the round.
        if (asked_ < SEATS) {
            ask((seat + 1) % SEATS);
            return;
        }
        const rules::RondeUitslag uitslag =
            rules::sluitRondeAf(kant_.size(), hoogsteMode_, cardAt(deal_.lastCard).soort,
                                {m.data.var(3).toInt(), m.data.var(4).toInt()}, troel_);
        // Any other result ends the deal without a game and leaves outcome_.mode empty, which the
        // match counts as passed out; Ongeldig adds a fault on top.
        if (uitslag.afsluiting == rules::Afsluiting::NieuwSpel)
            startGame(uitslag);
        else
            done_ = true;
        if (uitslag.afsluiting == rules::Afsluiting::Ongeldig)
            ++outcome_.faults;
    }

    void startGame(const rules::RondeUitslag& uitslag)
    {
        game_ = true;
        mode_ = uitslag.mode;
        troef_ = uitslag.troef;
        aantal_ = hoogsteAantal_ ? hoogsteAantal_->toInt() : 0;
        // Seats 0 and 2 give the mask 0b0101. It must be complete before the message is built,
        // where declaring() reads it to mark declaring seats with 0 and the others with 1.
        for (int seat : kant_)
            outcome_.declaringSeats |= static_cast<std::uint8_t>(1u << seat);
        outcome_.mode = mode_;
        RoomMessage m{V::MSG_NEW_GAME, {}};
        m.data.var(1) = mode_;
        m.data.var(2) = troef_;
        for (int s = 0; s < SEATS; ++s)
            m.data.var(3 + s) = declaring(s) ? 0 : 1;
        m.data.var(7) = uitslag.startSpeler;
        m.data.var(8) = hoogsteAantal_.value_or(QString());
        room_.dispatchEvent(m);
        // A negative startSpeler leaves the lead to the seat after the dealer: with dealer 3 that
        // is seat 0.
        leader_ = uitslag.startSpeler >= 0 ? uitslag.startSpeler : (deal_.dealer + 1) % SEATS;
        turn_ = leader_;
        showTrump(troef_);
        // The table names the first seat twice, sets the trump, and in troel names it once more.
        nextPlayer(turn_);
        nextPlayer(turn_);
        send(V::MSG_SET_TROEF, {troef_, id(0)});
        if (uitslag.startSpeler >= 0)
            nextPlayer(turn_);
    }

    bool declaring(int seat) const { return (outcome_.declaringSeats >> seat) & 1; }
    void nextPlayer(int seat) { send(V::MSG_NEXT_PLAYER, {id(seat), id(0)}); }

    bool refereeTakes(int seat, int card) const
    {
        rules::RefereeInput in;
        in.gameExists = true;
        in.mode = mode_;
        in.troef = troef_;
        in.firstTrick = tricks_ == 0;
        // Left unset when the trick is empty, as the card then leads and there is no suit to
        // follow.
        if (!trick_.empty())
            in.ledSuit = trick_.front().soort;
        in.card = {cardAt(card).soort, cardAt(card).value};
        // onPlay has already found the card in this seat's hand. It erases it only after this
        // check, so ownerHand below still includes the card being played.
        in.cardIsOwn = true;
        in.ownersTurn = seat == turn_;
        for (int c : hands_[static_cast<std::size_t>(seat)])
            in.ownerHand.add(cardAt(c).soort);
        return rules::mayPlay(in);
    }

    void onPlay(const RoomMessage& m)
    {
        const int seat = seatOf(m.data.var(4).text());
        const std::optional<int> card = cardPosition(m.data.var(1).text());
        // For an unknown seat, hand 0 merely gives the reference something to bind to; the seat <
        // 0 test below still refuses the play.
        auto& hand = hands_[static_cast<std::size_t>(std::max(seat, 0))];
        const auto held = card ? std::find(hand.begin(), hand.end(), *card) : hand.end();
        // The order of the tests matters: held differs from hand.end() only when card has a value,
        // so *card is not read for an unknown card name.
        if (!game_ || done_ || seat < 0 || held == hand.end() || !refereeTakes(seat, *card)) {
            ++outcome_.faults;
            return;
        }
        hand.erase(held);
        trick_.push_back({cardAt(*card).soort, cardAt(*card).value});
        if (trick_.size() < SEATS) {
            turn_ = (turn_ + 1) % SEATS;
            nextPlayer(turn_);
            return;
        }
        // The index counts from the card that opened the trick: leader 3 and index 2 give seat 1.
        // It has to be worked out before trick_ is cleared.
        const int winner = (leader_ + rules::winningCardIndex(trick_, troef_)) % SEATS;
        trick_.clear();
        ++tricks_;
        ++(declaring(winner) ? declaringTricks_ : otherTricks_);
        // A false result from checkSoloEnMiserie ends the game early, so outcome_.tricks can be
        // lower than TRICKS_PER_GAME.
        if (tricks_ == rules::TRICKS_PER_GAME ||
            !rules::checkSoloEnMiserie(mode_, declaringTricks_, otherTricks_)) {
            score();
            return;
        }
        leader_ = turn_ = winner;
        nextPlayer(winner);
    }

    void score()
    {
        const rules::GameScore s = rules::scoreGame(mode_, declaringTricks_, aantal_);
        // Each seat is booked the full figure of its side, not a share of it.
        for (int seat = 0; seat < SEATS; ++seat)
            outcome_.points[static_cast<std::size_t>(seat)] = declaring(seat) ? s.declaring : s.other;
        outcome_.declaringWon = s.declaringWon;
        outcome_.tricks = tricks_;
        done_ = true;
    }

    // Members are destroyed in reverse order, so agents_ goes before clients_, whose raw pointers
    // it was given, and both go before the room, the random source and the scheduler.
    platform::Scheduler scheduler_;
    platform::SeededRandom random_;
    std::array<ViewConstants, SEATS> vcs_;
    V_constants v_;
    Room room_;
    std::array<std::unique_ptr<Client>, SEATS> clients_;
    std::array<std::unique_ptr<ComputerPlayerCode>, SEATS> agents_;

    ArenaDeal deal_;
    std::array<std::vector<int>, SEATS> hands_;
    // The bidding, as the round keeps it.
    std::optional<rules::TroelInfo> troel_;
    QString hoogsteMode_;
    std::optional<QString> hoogsteAantal_;
    int troefSoort_ = -1;
    int ervoorgaan_ = 0;
    int asked_ = 0;
    int asking_ = -1;
    // The seats on the declaring side, brought up to date by werkKantBij after each accepted
    // answer.
    std::vector<int> kant_;
    // The game.
    bool game_ = false;
    bool done_ = false;
    QString mode_;
    int troef_ = 0;
    int aantal_ = 0;
    // Stays put for a whole trick while turn_ moves on, since the winner's seat is counted from
    // it.
    int leader_ = 0;
    int turn_ = 0;
    int tricks_ = 0;
    int declaringTricks_ = 0;
    int otherTricks_ = 0;
    std::vector<rules::SuitValue> trick_;
    DealOutcome outcome_;
};

} // namespace

DealOutcome playDeal(const ArenaDeal& deal, const std::array<QString, SEATS>& levels, std::uint64_t seed)
{
    // A new table for each call, so no bids, tricks or random state carry over from one play to
    // the next.
    ArenaTable table(levels, seed);
    return table.play(deal);
}

ArenaDeal randomDeal(std::uint64_t seed, int dealer)
{
    platform::SeededRandom random(seed);
    std::vector<int> cards(CARDS);
    for (int i = 0; i < CARDS; ++i)
        cards[static_cast<std::size_t>(i)] = i;
    const auto suitValues = [&cards] {
        std::vector<rules::SuitValue> sv;
        for (int c : cards)
            sv.push_back({cardAt(c).soort, cardAt(c).value});
        return sv;
    };
    rules::schudden(cards, random);
    // Drawn once, ahead of the loop: the troel test needs the cut the deck will get, and that same
    // cut is applied after the last shuffle.
    const int coupe = rules::computerCutValue(random.next());
    // As the table deals: a troel goes ahead only now and then.
    while (rules::testDealTroel(suitValues(), coupe, dealer) && random.next() > rules::TROEL_KANS)
        rules::schudden(cards, random);
    rules::coupeer(cards, coupe);
    ArenaDeal deal;
    deal.dealer = dealer;
    // Read after the cut, which decides what card ends up last.
    deal.lastCard = cards.back();
    deal.hands = rules::dealHands(cards, dealer);
    return deal;
}

} // namespace tarvel::arena
