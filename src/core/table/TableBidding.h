// The table master's side of the bidding: the bid state that the bidding popup and the computer
// players read, the round that asks the seats, each question and answer, the bidding popup for
// the human, and the new game the round announces.
#pragma once

#include "base/RecordNames.h"
#include "platform/Scheduler.h"
#include "records/Team.h"
#include "table/RondVraag.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvel {

class Game;
class PopupQuestion;
class TableMain;
struct RoomMessage;
struct ViewConstants;

// What has been bid in the round so far, as the table master heard it.
struct BidState {
    int iAantalErvoorgaanGeboden = 0;
    QString hoogsteModeGeboden;
    QString hoogsteAantalTroevenGeboden;
    QString troefLaatsteKaart;
    QString troefSoortGeboden;
};

class TableBidding {
public:
    TableBidding(TableMain& table, ViewConstants& vc);
    ~TableBidding();

    BidState& bid() { return bid_; }
    const BidState& bid() const { return bid_; }
    RondVraag* rondvraag() const { return rondvraag_.get(); }

    // A new deal: the bid starts afresh and, when the master dealt, a round begins.
    void kaartenVerdeeld(const RoomMessage& message, const QString& laatsteNaam);
    void msgVraagGaJeErvoorListener(const RoomMessage& message);
    void popUpQuestionStartVraag(const QString& mode, const QString& aantal, const QString& laatsteKaart,
                                 const QString& soortGeboden);
    void msgAntwoordGaJeErvoorListener2(const RoomMessage& message);
    void msgNewGameListener(const RoomMessage& message);
    void newRoundNaTeamsVerdeeld(Team team1, Team team2);
    void dropRondvraag();

private:
    void printNieuwSpel(const Game& game, const Team& team1, const Team& team2);
    // Open miserie: the declarer's hand goes into the log and turns face up.
    void showOpenMiserieHand(Player& declarer);

    TableMain& table_;
    ViewConstants& vc_;
    BidState bid_;
    std::unique_ptr<RondVraag> rondvraag_;
    std::vector<std::unique_ptr<RondVraag>> afgelopenRondes_;
    platform::Scheduler::TimerId dropRondesTimer_ = 0;
    platform::Scheduler::TimerId vraagTimer_ = 0;
    std::uint64_t rondeNummer_ = 0;
    QPointer<PopupQuestion> popUpQuestion_;
};

} // namespace tarvel
