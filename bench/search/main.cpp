// tarvel-model-bench: random whole deals played by the search's card model side by side with a
// bare loop over the same bit masks (follow suit, highest trump or highest of the suit led wins),
// on the same shuffles and the same random choices. Prints deals per second of both, the median
// of interleaved runs, and their ratio.
#include "search/Contract.h"
#include "search/Position.h"

#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace tarvel::search;

constexpr int RUNS = 5;
constexpr int TROEF = 4;

// xorshift64*: the same stream for both loops.
struct Stream {
    std::uint64_t state;
    std::uint64_t next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1DULL;
    }
    int below(int n) { return static_cast<int>((next() >> 32) * static_cast<std::uint64_t>(n) >> 32); }
};

std::array<CardSet, SEATS> shuffledHands(Stream& s)
{
    std::array<Card, 52> deck{};
    int n = 0;
    for (int suit = 1; suit <= SUITS; ++suit)
        for (int v = LOWEST_VALUE; v <= HIGHEST_VALUE; ++v)
            deck[static_cast<std::size_t>(n++)] = cardOf(suit, v);
    for (int i = 51; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(s.below(i + 1))]);
    std::array<CardSet, SEATS> hands{};
    for (int i = 0; i < 52; ++i)
        hands[static_cast<std::size_t>(i % SEATS)] |= bitOf(deck[static_cast<std::size_t>(i)]);
    return hands;
}

// The bare loop: four words, follow suit, the winner by hand.
int bareDeal(Stream& s)
{
    std::array<CardSet, SEATS> hands = shuffledHands(s);
    int leader = 1;
    int declaring = 0;
    const CardSet trumps = suitMask(TROEF);
    for (int trick = 0; trick < 13; ++trick) {
        Card best = NO_CARD;
        int winner = leader;
        CardSet led = 0;
        for (int k = 0; k < SEATS; ++k) {
            const int seat = (leader + k) & 3;
            CardSet& hand = hands[static_cast<std::size_t>(seat)];
            const CardSet follow = hand & led;
            const CardSet legal = follow != 0 ? follow : hand;
            const Card c = nthOf(legal, s.below(countOf(legal)));
            hand &= ~bitOf(c);
            if (k == 0) {
                led = suitMask(soortOf(c));
                best = c;
            } else if ((soortOf(c) == soortOf(best) && c > best) ||
                       (bitOf(c) & trumps && !(bitOf(best) & trumps))) {
                best = c;
                winner = seat;
            }
        }
        declaring += (winner & 1) == 0 ? 1 : 0;
        leader = winner;
    }
    return declaring;
}

// The card model, with every rule of the table: the first trick's lead, the early ends.
int modelDeal(Stream& s, const Contract& contract)
{
    Position p;
    p.hands = shuffledHands(s);
    p.leader = 1;
    while (!p.over) {
        const CardSet legal = legalCards(p, contract);
        playCard(p, contract, nthOf(legal, s.below(countOf(legal))));
    }
    return p.declaringTricks;
}

// The declaring side's tricks over all deals, printed, so that no loop is optimised away.
long long checksum = 0;

template <typename F> double dealsPerSecond(int deals, F&& play)
{
    Stream s{0x9E3779B97F4A7C15ULL};
    long long sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int d = 0; d < deals; ++d)
        sum += play(s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    checksum += sum;
    return deals / seconds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const Contract contract = contractOf(QStringLiteral("MODE_2vs2"), TROEF, 0b0101, 0);
    std::vector<double> bare;
    std::vector<double> model;
    for (int run = 0; run < RUNS; ++run) {
        bare.push_back(dealsPerSecond(deals, bareDeal));
        model.push_back(dealsPerSecond(deals, [&](Stream& s) { return modelDeal(s, contract); }));
    }
    const double b = median(bare);
    const double m = median(model);
    std::printf("random whole deals per second, median of %d interleaved runs of %d deals\n", RUNS, deals);
    std::printf("bare bitmask loop %.0f\ncard model        %.0f\nbare / model      %.2f\n(checksum %lld)\n",
                b, m, b / m, checksum);
    return 0;
}
