// One bidding round: each seat is asked once, the dealer first; the answers make the declaring
// side and the highest bid, and after the fourth answer the round announces the contract or,
// when nobody bid, has the cards gathered and dealt again by the same dealer.
#pragma once

#include "base/RecordNames.h"
#include "records/Team.h"
#include "rules/RondVraagRules.h"

#include <QString>

#include <optional>

namespace tarvel {

class C_card;
class Room;
struct RoomMessage;

class RondVraag {
public:
    static constexpr int VRAGEN = 4;

    // What the round needs from the table master when it closes without a contract.
    class Host {
    public:
        virtual ~Host() = default;
        virtual void sendMsgShowDealButtons() = 0;
        // A line for the message log.
        virtual void printLog(const QString& text, bool publiek) = 0;
    };

    // Finds a troel and the last dealt card; start() sends the first question.
    RondVraag(Party& party, Room& room, const Deck& deck, Host& host, const QString& slaatsteCard);
    ~RondVraag();
    RondVraag(const RondVraag&) = delete;
    RondVraag& operator=(const RondVraag&) = delete;

    void start();
    // Stops listening for answers.
    void destroy();

    // 0 for a seat on the declaring side, 1 for the other side.
    int giveTeamNr(const Player* player) const;

    bool troel() const { return troel_.has_value(); }
    const std::optional<rules::TroelInfo>& troelInfo() const { return troel_; }
    const QString& hoogsteModeGeboden() const { return hoogsteModeGeboden_; }
    int aantalKeerMeegaanGesteld() const { return aantalKeerMeegaanGesteld_; }
    int huidigeSpelerI() const { return huidigeSpelerI_; }
    bool luistert() const { return listening_; }

private:
    void stelvraag();
    void msgAntwoordGaJeErvoorListener(const RoomMessage& message);
    void sluitAf(rules::VierdeAntwoord vierde);
    void stuurNieuwSpel(const rules::RondeUitslag& uitslag);
    void allePas();
    int seatOf(const QString& clientId) const;
    const Player* seatPlayer(int seat) const;
    int laatsteKaartSoort() const;

    Party& party_;
    Room& room_;
    Host& host_;
    C_card* laatsteKaart_ = nullptr;
    std::optional<rules::TroelInfo> troel_;
    int startSpelerI_ = 0;
    int huidigeSpelerI_ = 0;
    int aantalKeerMeegaanGesteld_ = 0;
    // The seats of the declaring side.
    std::vector<int> team1_;
    QString hoogsteModeGeboden_;
    std::optional<QString> hoogsteAantalTroevenGeboden_;
    int troefSoortgeboden_ = -1;
    bool listening_ = false;
    bool closed_ = false;
};

} // namespace tarvel
