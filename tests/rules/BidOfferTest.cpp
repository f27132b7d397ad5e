/*
 * Tests which bids are still offered after the highest bid so far, and which trick counts remain
 * above it. One table compares complete BidOffer values for a mode, a count and the number
 * ervoorgaan; a second one checks aantallenBoven by itself. The first table takes its count list
 * from that same function, so the list's contents are pinned by the second.
 */
#include "rules/BidOffer.h"

#include <gtest/gtest.h>

namespace tarvel::rules {
namespace {

// Columns: troel row, troel, ja, nee, miserie, open miserie, solo slim, solo, abondance, count, suit.
struct OfferCase {
    // Becomes part of the generated test name, so it must be unique in the table and contain no
    // spaces or punctuation.
    const char* name;
    QString mode;
    QString aantal;
    int ervoorgaan;
    std::array<bool, 11> offered;
};

BidOffer expected(const OfferCase& c)
{
    const auto& o = c.offered;
    // Filled by position: the flags must follow the field order of BidOffer, and as all are bool
    // the compiler would not notice two that were swapped.
    BidOffer offer{o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], {}};
    offer.aantallen = aantallenBoven(c.aantal);
    return offer;
}

constexpr bool Y = true;
constexpr bool N = false;

class BidOfferTable : public ::testing::TestWithParam<OfferCase> {};

TEST_P(BidOfferTable, OffersOnlyWhatTheHighestBidStillAllows)
{
    const OfferCase& c = GetParam();
    EXPECT_EQ(bidOffer(c.mode, c.aantal, c.ervoorgaan), expected(c));
}

// With mode "true", ja is still offered at ervoorgaan 1 but gone at 2. After an abondance of 12
// the abondance and count flags go off while the suit flag stays on, unlike after 10 or 11.
INSTANTIATE_TEST_SUITE_P(
    HighestBids, BidOfferTable,
    ::testing::Values(
        OfferCase{"None", "", "", 0, {N, N, Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        OfferCase{"OneTrue", "true", "0", 1, {N, N, Y, Y, Y, Y, Y, Y, Y, Y, Y}},
        OfferCase{"TwoTrue", "true", "0", 2, {N, N, N, Y, Y, Y, Y, Y, Y, Y, Y}},
        OfferCase{"Troel", "MODE_troel", "0", 0, {Y, Y, N, N, N, Y, Y, N, N, N, N}},
        OfferCase{"Miserie", "MODE_miserie", "0", 0, {N, N, N, Y, N, Y, Y, Y, N, N, Y}},
        OfferCase{"OpenMiserie", "MODE_OPEN_MISERIE", "0", 0, {N, N, N, Y, N, N, Y, N, N, N, N}},
        OfferCase{"Solo", "MODE_SOLO", "0", 0, {N, N, N, Y, N, N, Y, N, N, N, N}},
        OfferCase{"SoloSlim", "MODE_SOLOSLIM", "0", 0, {N, N, N, Y, N, N, N, N, N, N, N}},
        OfferCase{
            "AbondanceInTroef10", "MODE_ABONDANCE_IN_TROEF", "10", 0, {N, N, N, Y, Y, Y, Y, Y, Y, Y, Y}},
        OfferCase{
            "AbondanceKiezen11", "MODE_ABONDANCE_TROEF_KIEZEN", "11", 1, {N, N, N, Y, Y, Y, Y, Y, Y, Y, Y}},
        OfferCase{"Abondance12", "MODE_ABONDANCE_TROEF_KIEZEN", "12", 0, {N, N, N, Y, Y, Y, Y, Y, N, N, Y}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    QString highest;
    QStringList offered;
};

class AantallenBoven : public ::testing::TestWithParam<CountCase> {};

TEST_P(AantallenBoven, AreTheCountsAboveTheHighestOrAllWhenNoneIsAbove)
{
    EXPECT_EQ(aantallenBoven(GetParam().highest), GetParam().offered);
}

// Nothing lies above 12, and the result is then the full list instead of an empty one, the same as
// for an empty string or "0".
INSTANTIATE_TEST_SUITE_P(Counts, AantallenBoven,
                         ::testing::Values(CountCase{"", {"9", "10", "11", "12"}},
                                           CountCase{"0", {"9", "10", "11", "12"}},
                                           CountCase{"9", {"10", "11", "12"}}, CountCase{"10", {"11", "12"}},
                                           CountCase{"11", {"12"}},
                                           CountCase{"12", {"9", "10", "11", "12"}}));

} // namespace
} // namespace tarvel::rules
