#include "search/Solver.h"

#include "search/Playout.h"

#include <algorithm>

namespace tarvel::search {

namespace {

// The hands with every suit's cards still out renumbered from the lowest up, so that positions
// that differ only in which low cards are gone meet in one entry: play only ever compares
// cards still out.
std::array<CardSet, SEATS> canonicalHands(const Position& p)
{
    std::array<CardSet, SEATS> key{};
    for (int s = 1; s <= SUITS; ++s) {
        const int shift = (s - 1) * SUIT_BITS;
        for (int h = 0; h < SEATS; ++h) {
            const CardSet hand = (p.hands[static_cast<std::size_t>(h)] >> shift) & ONE_SUIT;
            if (hand == 0)
                continue;
            CardSet out = 0;
            for (int o = 0; o < SEATS; ++o)
                out |= p.hands[static_cast<std::size_t>(o)] >> shift;
            out &= ONE_SUIT;
            CardSet packed = 0;
            int i = 0;
            for (Card c : cardsOf(out)) {
                if (hand & bitOf(c))
                    packed |= CardSet{1} << i;
                ++i;
            }
            key[static_cast<std::size_t>(h)] |= packed << shift;
        }
    }
    return key;
}

// A card as its suit and its place among the suit's cards still out, and back.
Card canonicalCard(Card c, CardSet out)
{
    const CardSet below = out & suitMask(soortOf(c)) & (bitOf(c) - 1);
    return static_cast<Card>((soortOf(c) - 1) * SUIT_BITS + countOf(below));
}
Card actualCard(Card canonical, CardSet out)
{
    if (canonical == NO_CARD)
        return NO_CARD;
    const CardSet suit = out & suitMask(soortOf(canonical));
    const int place = canonical % SUIT_BITS;
    return place < countOf(suit) ? nthOf(suit, place) : NO_CARD;
}

std::uint64_t hashOf(const std::array<CardSet, SEATS>& hands, int leader)
{
    constexpr std::uint64_t K0 = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t K1 = 0xC2B2AE3D27D4EB4FULL;
    constexpr std::uint64_t K2 = 0x165667B19E3779F9ULL;
    constexpr std::uint64_t K3 = 0xD6E8FEB86659FD93ULL;
    std::uint64_t h =
        hands[0] * K0 ^ hands[1] * K1 ^ hands[2] * K2 ^ hands[3] * K3 ^ static_cast<std::uint64_t>(leader);
    h ^= h >> 29;
    h *= K1;
    return h ^ (h >> 32);
}

// How the seat to play likes each card. A leader whose side wants the trick cashes its top
// cards, then leads low towards a partner's top card, then leads low; one that wants the other
// side to win leads low. A follower first takes the trick for the side it wants, as cheaply as
// it can; the rest lowest first.
int moveRank(const Position& p, Card c, const Contract& contract, bool wantDeclaringToWin)
{
    const int seat = p.toPlay();
    if (p.cardsInTrick == 0) {
        const bool wantOwnSide = contract.isDeclaring(seat) == wantDeclaringToWin;
        if (!wantOwnSide)
            return 50 - valueOf(c);
        const CardSet out = p.hands[0] | p.hands[1] | p.hands[2] | p.hands[3];
        const Card top = highestOf(out & suitMask(soortOf(c)));
        if (top == c)
            return 100 + valueOf(c);
        int holder = 0;
        while ((p.hands[static_cast<std::size_t>(holder)] & bitOf(top)) == 0)
            ++holder;
        if (contract.isDeclaring(holder) == contract.isDeclaring(seat))
            return 50 - valueOf(c);
        return 50 - valueOf(c);
    }
    const int winnerSeat = beats(c, p.best, contract) ? seat : p.bestSeat;
    const bool good = contract.isDeclaring(winnerSeat) == wantDeclaringToWin;
    if (good && winnerSeat == seat)
        return 100 - valueOf(c);
    return 50 - valueOf(c);
}

// Tricks the seat on lead is sure to take one after the other by leading its top cards: in
// each suit the run of highest cards still out that it holds, no more often than every
// opponent holding a trump can follow. Only a lower bound: it never asks how the others play.
int quickTricks(const Position& p, const Contract& c)
{
    const int leader = p.leader;
    const bool side = c.isDeclaring(leader);
    const CardSet out = p.hands[0] | p.hands[1] | p.hands[2] | p.hands[3];
    const CardSet hand = p.hands[static_cast<std::size_t>(leader)];
    const CardSet trumps = suitMask(c.troef);
    int total = 0;
    for (int s = 1; s <= SUITS; ++s) {
        CardSet rest = out & suitMask(s);
        int run = 0;
        while (rest != 0 && (hand & bitOf(highestOf(rest))) != 0) {
            ++run;
            rest &= ~bitOf(highestOf(rest));
        }
        if (run == 0)
            continue;
        if (s != c.troef && trumps != 0)
            for (int o = 0; o < SEATS; ++o)
                if (c.isDeclaring(o) != side && (p.hands[static_cast<std::size_t>(o)] & trumps) != 0)
                    run = std::min(run, countOf(p.hands[static_cast<std::size_t>(o)] & suitMask(s)));
        total += run;
    }
    return total;
}

} // namespace

Solver::Solver(const Contract& contract, int tableBits)
    : contract_(contract), wantsTricks_(contract.declaringWantsTricks()), table_(std::size_t{1} << tableBits),
      mask_((std::uint64_t{1} << tableBits) - 1)
{
}

void Solver::newWorld()
{
    ++generation_;
}

void Solver::setContract(const Contract& contract)
{
    contract_ = contract;
    wantsTricks_ = contract.declaringWantsTricks();
    newWorld();
}

CardSet Solver::distinctCards(CardSet legal, CardSet out)
{
    CardSet kept = 0;
    for (Card c : cardsOf(legal)) {
        const CardSet above = out & suitMask(soortOf(c)) & ~((bitOf(c) << 1) - 1);
        if (above == 0 || (legal & bitOf(lowestOf(above))) == 0)
            kept |= bitOf(c);
    }
    return kept;
}

Solver::Entry* Solver::probe(const std::array<CardSet, SEATS>& key, int leader)
{
    return &table_[hashOf(key, leader) & mask_];
}

int Solver::orderedMoves(const Position& p, Card hint, std::array<Card, TRICKS>& moves) const
{
    const CardSet legal = distinctCards(legalCards(p, contract_), p.cardsOut());
    // The side that takes the most tricks wants the declaring side to win the trick.
    const bool wantDeclaringToWin = maximises(p.toPlay());
    std::array<int, TRICKS> ranks{};
    int n = 0;
    for (Card c : cardsOf(legal)) {
        int rank = c == hint ? 1000 : moveRank(p, c, contract_, wantDeclaringToWin);
        int i = n++;
        for (; i > 0 && ranks[static_cast<std::size_t>(i - 1)] < rank; --i) {
            ranks[static_cast<std::size_t>(i)] = ranks[static_cast<std::size_t>(i - 1)];
            moves[static_cast<std::size_t>(i)] = moves[static_cast<std::size_t>(i - 1)];
        }
        ranks[static_cast<std::size_t>(i)] = rank;
        moves[static_cast<std::size_t>(i)] = c;
    }
    return n;
}

int Solver::solve(const Position& p, int lo, int hi)
{
    solveStart_ = nodes_;
    return search(p, lo, hi);
}

int Solver::search(const Position& p, int alpha, int beta)
{
    ++nodes_;
    if (p.over)
        return p.declaringTricks;
    const int left = TRICKS - p.tricksPlayed;
    const int least = p.declaringTricks;
    const int most = p.declaringTricks + (contract_.endsOnDeclaringTrick ? std::min(left, 1) : left);
    if (most <= alpha)
        return most;
    if (least >= beta)
        return least;

    Entry* entry = nullptr;
    Card hint = NO_CARD;
    std::array<CardSet, SEATS> key;
    if (p.cardsInTrick == 0) {
        key = canonicalHands(p);
        entry = probe(key, p.leader);
        if (entry->generation == generation_ && entry->hands == key && entry->leader == p.leader) {
            const int lower = least + entry->lower;
            const int upper = least + entry->upper;
            if (lower >= beta)
                return lower;
            if (upper <= alpha)
                return upper;
            if (lower == upper)
                return lower;
            hint = actualCard(entry->best, p.cardsOut());
        } else {
            entry->hands = key;
            entry->leader = p.leader;
            entry->generation = generation_;
            entry->lower = 0;
            entry->upper = static_cast<std::int8_t>(most - least);
            entry->best = NO_CARD;
        }
        // Past the horizon the playout decides; the table keeps what it said.
        if (p.tricksPlayed >= horizon_ || nodes_ - solveStart_ > nodeLimit_) {
            const int v = playOut(p, contract_);
            entry->lower = entry->upper = static_cast<std::int8_t>(v - least);
            return v;
        }
        // Miserie is lost by the declarer's first trick, which no run of top cards forces.
        if (!contract_.endsOnDeclaringTrick) {
            // The hand with the highest trump takes a trick with each trump of its top run.
            const CardSet out = p.hands[0] | p.hands[1] | p.hands[2] | p.hands[3];
            const CardSet trumps = out & suitMask(contract_.troef);
            if (trumps != 0) {
                int holder = 0;
                while ((p.hands[static_cast<std::size_t>(holder)] & bitOf(highestOf(trumps))) == 0)
                    ++holder;
                const CardSet hand = p.hands[static_cast<std::size_t>(holder)];
                int run = 0;
                for (CardSet rest = trumps; rest != 0 && (hand & bitOf(highestOf(rest))) != 0;
                     rest &= ~bitOf(highestOf(rest)))
                    ++run;
                if (contract_.isDeclaring(holder)) {
                    if (least + run >= beta)
                        return least + run;
                } else {
                    // A solo ends on the first trick the others take.
                    const int upper = contract_.endsOnOtherTrick ? most - 1 : most - run;
                    if (upper <= alpha)
                        return upper;
                }
            }
            const int sure = quickTricks(p, contract_);
            if (contract_.isDeclaring(p.leader)) {
                if (least + sure >= beta)
                    return least + sure;
            } else {
                const int upper = contract_.endsOnOtherTrick ? (sure > 0 ? least : most) : most - sure;
                if (upper <= alpha)
                    return upper;
            }
        }
    }

    std::array<Card, TRICKS> moves{};
    const int count = orderedMoves(p, hint, moves);
    const bool max = maximises(p.toPlay());
    int best = max ? -1 : TRICKS + 1;
    Card bestCard = NO_CARD;
    int a = alpha;
    int b = beta;
    for (int i = 0; i < count; ++i) {
        Position q = p;
        playCard(q, contract_, moves[static_cast<std::size_t>(i)]);
        const int v = search(q, a, b);
        if (max ? v > best : v < best) {
            best = v;
            bestCard = moves[static_cast<std::size_t>(i)];
        }
        if (max)
            a = std::max(a, v);
        else
            b = std::min(b, v);
        if (a >= b)
            break;
    }

    if (entry != nullptr && entry->hands == key && entry->leader == p.leader &&
        entry->generation == generation_) {
        const auto rel = static_cast<std::int8_t>(best - least);
        if (best <= alpha)
            entry->upper = std::min(entry->upper, rel);
        else if (best >= beta)
            entry->lower = std::max(entry->lower, rel);
        else
            entry->lower = entry->upper = rel;
        entry->best = canonicalCard(bestCard, p.cardsOut());
    }
    return best;
}

} // namespace tarvel::search
