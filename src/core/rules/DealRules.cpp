#include "rules/DealRules.h"

#include "base/Constants.h"

namespace tarvel::rules {

namespace {
// Where each packet of the deal ends, counting from the top card, and who of the four
// receivers (0 = the first seat after the dealer, 3 = the dealer) gets it.
struct Packet {
    int end;
    int receiver;
};
constexpr std::array<Packet, 12> PACKETS{{{4, 0},
                                          {8, 1},
                                          {12, 2},
                                          {16, 3},
                                          {20, 0},
                                          {24, 1},
                                          {28, 2},
                                          {32, 3},
                                          {37, 0},
                                          {42, 1},
                                          {47, 2},
                                          {52, 3}}};

// The receiver of every card of the deal, read from the packets once.
constexpr std::array<int, DEAL_CARDS> RECEIVERS = [] {
    std::array<int, DEAL_CARDS> receivers{};
    int n = 0;
    for (const Packet& packet : PACKETS)
        for (; n < packet.end; ++n)
            receivers[static_cast<std::size_t>(n)] = packet.receiver;
    return receivers;
}();
// A card past the last packet goes to the dealer.
constexpr int LAST_RECEIVER = 3;
} // namespace

int dealReceiver(int n, int dealerSeat)
{
    const int receiver = n < 0            ? RECEIVERS.front()
                         : n < DEAL_CARDS ? RECEIVERS[static_cast<std::size_t>(n)]
                                          : LAST_RECEIVER;
    return ((dealerSeat + 1 + receiver) % DEAL_SEATS + DEAL_SEATS) % DEAL_SEATS;
}

std::array<int, DEAL_SEATS> acesPerHand(const std::array<std::vector<SuitValue>, DEAL_SEATS>& hands)
{
    std::array<int, DEAL_SEATS> aces{};
    for (std::size_t seat = 0; seat < hands.size(); ++seat)
        aces[seat] =
            static_cast<int>(std::count_if(hands[seat].begin(), hands[seat].end(), [](const SuitValue& c) {
                return c.value == TableVocabulary::AAS;
            }));
    return aces;
}

bool testDealTroel(std::vector<SuitValue> cards, double v, int dealerSeat)
{
    coupeer(cards, v);
    // Only where the aces land matters: they are counted as they are dealt.
    std::array<int, DEAL_SEATS> aces{};
    for (std::size_t n = 0; n < cards.size() && n < static_cast<std::size_t>(DEAL_CARDS); ++n)
        if (cards[n].value == TableVocabulary::AAS)
            ++aces[static_cast<std::size_t>(dealReceiver(static_cast<int>(n), dealerSeat))];
    return std::any_of(aces.begin(), aces.end(), [](int n) { return n == 3; });
}

} // namespace tarvel::rules
