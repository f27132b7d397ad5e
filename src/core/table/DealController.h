// The deal cycle on the table: each deal request, the human's deal dialog, a computer dealer's
// deal behind the 10 s guard, the deal itself with the cards flying to the seats and the last
// card shown, gathering the cards, the next game and the redeal the user orders.
#pragma once

#include "platform/Scheduler.h"
#include "scene/Node.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvel {

class C_card;
class PopupDeal;
class TableMain;
struct RoomMessage;
struct ViewConstants;

class DealController {
public:
    DealController(TableMain& table, ViewConstants& vc);

    // Names the party's current seat as dealer.
    void sendMsgShowDealButtons();
    void msgShowDealButtons(const RoomMessage& message);
    void msgComputerDeal(const RoomMessage& message);
    // The deal dialog's "Deal": deals with the dialog's cut.
    void deal();
    void msgDealCardListener(const RoomMessage& message);
    // The deal is complete: the last card is shown a while later, and a wrong deal is told.
    void kaartenVerdeeld(C_card* laatste);

    void allekaartenTerugBijEenNormaleManier();
    // The pause after a game, then the cards are gathered and the next dealer asked.
    void nieuwSpellekeLater(double ms);
    void nieuwSpelleke();
    void doHerverdeel();
    void msgFoutOpnieuwHerverdelen(const RoomMessage& message);
    void msgKaartenTerugBijeen(const RoomMessage& message);

    bool dealBinnen10sec() const { return dealBinnen10sec_; }
    // Counts every gathering and deal, so a card's delayed move from before is dropped.
    std::uint64_t epoch() const { return tafelEpoch_; }

private:
    void doComputerDeal();
    void resetDealBinnen10Sec();
    void dealWithCut(double coupe);
    void sendHands(std::array<std::vector<C_card*>, 4>& hands, C_card* laatste);
    void laatsteKaartLatenZien(C_card* card, std::uint64_t epoch);
    void drukKaartenAf();
    // inPile has a bit per card by its place in the deck: whether the pile holds it already.
    void steekKaartTerugInDeck(C_card* card, std::uint64_t& inPile);
    void gatherCard(C_card* card, scene::Point midden);
    void kaartenFfNaarHetMidden();
    void emptyHands();
    // No deal request is in force until the next one names a dealer.
    void withdrawRequest();

    TableMain& table_;
    ViewConstants& vc_;

    // Each deal request gets a number, so a computer's request that the guard held back is
    // carried out once, and only while it is still the request in force.
    bool dealBinnen10sec_ = false;
    std::uint64_t dealVerzoek_ = 0;
    std::uint64_t gedeeldVoorVerzoek_ = 0;
    std::optional<std::uint64_t> vastgehoudenVerzoek_;
    QPointer<PopupDeal> popUpDeal_;
    platform::Scheduler::TimerId nieuwSpellekeTimer_ = 0;
    platform::Scheduler::TimerId herverdeelTimer_ = 0;
    std::uint64_t tafelEpoch_ = 0;
};

} // namespace tarvel
