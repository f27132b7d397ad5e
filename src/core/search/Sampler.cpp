#include "search/Sampler.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace tarvel::search {

namespace {
constexpr std::uint8_t ALL_SUITS = 0xF;
constexpr int HIGH_CARD = 9;

int below(platform::Random& random, int n)
{
    return std::min(n - 1, static_cast<int>(std::floor(random.next() * n)));
}

std::array<int, SUITS + 1> perSuit(const std::vector<Card>& cards)
{
    std::array<int, SUITS + 1> count{};
    for (Card c : cards)
        ++count[static_cast<std::size_t>(soortOf(c))];
    return count;
}
} // namespace

Sampler::Sampler(const Knowledge& knowledge) : knowledge_(knowledge)
{
    for (Card c : cardsOf(knowledge.unseen))
        unseen_.push_back(c);
    for (int s = 0; s < SEATS; ++s) {
        const auto i = static_cast<std::size_t>(s);
        need_[i] = knowledge.handSizes[i] - countOf(knowledge.position.hands[i]);
        allowed_[i] = static_cast<std::uint8_t>(ALL_SUITS & ~knowledge.voids[i]);
    }
}

// A transport of the cards left to the hands exists when every set of suits has room enough in
// the hands that may take one of them (the supply and demand theorem).
bool Sampler::fits(const std::array<int, SEATS>& need, const std::array<int, SUITS + 1>& left) const
{
    int total = 0;
    for (int n : need) {
        if (n < 0)
            return false;
        total += n;
    }
    if (total != left[1] + left[2] + left[3] + left[4])
        return false;
    for (unsigned suits = 1; suits <= ALL_SUITS; ++suits) {
        int demand = 0;
        for (int s = 1; s <= SUITS; ++s)
            if (suits & (1u << (s - 1)))
                demand += left[static_cast<std::size_t>(s)];
        int room = 0;
        for (int o = 0; o < SEATS; ++o)
            if (allowed_[static_cast<std::size_t>(o)] & suits)
                room += need[static_cast<std::size_t>(o)];
        if (demand > room)
            return false;
    }
    return true;
}

bool Sampler::possible() const
{
    return fits(need_, perSuit(unseen_));
}

// Gives the seat cards of `wanted` from the shuffled pile, as many as `count`, as long as the
// rest stays dealable.
void Sampler::give(Deal& d, int seat, CardSet wanted, int count) const
{
    const auto i = static_cast<std::size_t>(seat);
    for (std::size_t k = 0; k < d.cards.size() && count > 0 && d.need[i] > 0; ++k) {
        const Card c = d.cards[k];
        if (c == NO_CARD || (wanted & bitOf(c)) == 0 || ((allowed_[i] >> (soortOf(c) - 1)) & 1) == 0)
            continue;
        --d.need[i];
        --d.left[static_cast<std::size_t>(soortOf(c))];
        if (!fits(d.need, d.left)) {
            ++d.need[i];
            ++d.left[static_cast<std::size_t>(soortOf(c))];
            return;
        }
        d.world.hands[i] |= bitOf(c);
        d.cards[k] = NO_CARD;
        --count;
    }
}

// What the bidding says of a hand is dealt first: the long suit's cards, or the low cards a
// miserie hand is made of.
void Sampler::followHints(Deal& d) const
{
    for (int s = 0; s < SEATS; ++s) {
        const DealtHandHint& hint = knowledge_.hints[static_cast<std::size_t>(s)];
        const CardSet dealt = d.world.hands[static_cast<std::size_t>(s)] | hint.played;
        if (hint.longSuit != 0)
            give(d, s, suitMask(hint.longSuit),
                 hint.longSuitAtLeast - countOf(dealt & suitMask(hint.longSuit)));
        if (hint.highCardsAtMost >= 0) {
            CardSet low = 0;
            for (int suit = 1; suit <= SUITS; ++suit)
                low |= suitMask(suit) &
                       ((CardSet{1} << ((suit - 1) * SUIT_BITS + HIGH_CARD - LOWEST_VALUE)) - 1);
            const int high = countOf(dealt & ~low);
            const int room = std::max(0, hint.highCardsAtMost - high);
            give(d, s, low, d.need[static_cast<std::size_t>(s)] - room);
        }
    }
}

Position Sampler::sample(platform::Random& random) const
{
    Position world = deal(random);
    for (int t = 1; t < FITS_TRIES && knowledge_.fits && !knowledge_.fits(world); ++t)
        world = deal(random);
    return world;
}

Position Sampler::deal(platform::Random& random) const
{
    Deal d{knowledge_.position, unseen_, need_, perSuit(unseen_)};
    for (std::size_t i = d.cards.size(); i > 1; --i)
        std::swap(d.cards[i - 1], d.cards[static_cast<std::size_t>(below(random, static_cast<int>(i)))]);
    followHints(d);
    for (Card c : d.cards) {
        if (c == NO_CARD)
            continue;
        const int suit = soortOf(c);
        --d.left[static_cast<std::size_t>(suit)];
        // Seats that may take the card, drawn in proportion to the room they have left; the first
        // that leaves the rest dealable gets it.
        std::array<int, SEATS> order{};
        int candidates = 0;
        int room = 0;
        for (int o = 0; o < SEATS; ++o)
            if (d.need[static_cast<std::size_t>(o)] > 0 &&
                (allowed_[static_cast<std::size_t>(o)] >> (suit - 1)) & 1) {
                order[static_cast<std::size_t>(candidates++)] = o;
                room += d.need[static_cast<std::size_t>(o)];
            }
        if (candidates == 0)
            continue;
        int pick = below(random, room);
        int first = 0;
        while (pick >= d.need[static_cast<std::size_t>(order[static_cast<std::size_t>(first)])]) {
            pick -= d.need[static_cast<std::size_t>(order[static_cast<std::size_t>(first)])];
            ++first;
        }
        for (int k = 0; k < candidates; ++k) {
            const int o = order[static_cast<std::size_t>((first + k) % candidates)];
            --d.need[static_cast<std::size_t>(o)];
            if (fits(d.need, d.left) || k == candidates - 1) {
                d.world.hands[static_cast<std::size_t>(o)] |= bitOf(c);
                break;
            }
            ++d.need[static_cast<std::size_t>(o)];
        }
    }
    return d.world;
}

} // namespace tarvel::search
