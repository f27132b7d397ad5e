// One computer seat: a client of the room that keeps its own model of the party from the
// messages, asks to deal when it is the dealer, answers the bidding and plays its cards.
#pragma once

#include "base/Constants.h"
#include "computer/ComputerContext.h"
#include "computer/HardBidding.h"
#include "computer/PendingTimers.h"
#include "rules/CardChoice.h"
#include "records/V_Party.h"
#include "rules/ComputerLevel.h"
#include "rules/V_hand.h"
#include "search/CardSet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tarvel {

class Client;
class Room;
struct RoomMessage;
struct V_card;

namespace rules {
struct BiedAntwoord;
} // namespace rules

class ComputerPlayerCode {
public:
    static constexpr int GEEN_TROEF = TableVocabulary::GEEN_TROEF;
    static constexpr int SCHOPPEN = TableVocabulary::SCHOPPEN;
    static constexpr int KLAVEREN = TableVocabulary::KLAVEREN;
    static constexpr int RUITEN = TableVocabulary::RUITEN;
    static constexpr int HARTEN = TableVocabulary::HARTEN;
    static constexpr int AAS = TableVocabulary::AAS;

    // Milliseconds at speed 1; every one is divided by the speed setting.
    static constexpr double DEAL_REQUEST_DELAY = 2000;
    static constexpr double ANSWER_DELAY = 1000;
    static constexpr double THINKING_TIME_MIN = 250;
    static constexpr double THINKING_TIME_RANDOM = 750;
    static constexpr double LEAD_EXTRA_THINKING = 1500;
    static constexpr double PLAY_DELAY = 1000;
    static constexpr double FIRST_TRICK_EXTRA_PLAY_DELAY = 1500;

    // Where the agent's card lands on the table: each card of the trick further right and lower.
    static constexpr int LANDING_X = 250;
    static constexpr int LANDING_Y = 100;
    static constexpr int LANDING_STEP = 60;

    static constexpr std::size_t CARDS_PER_TRICK = 4;
    static constexpr std::size_t TRICKS_PER_GAME = 13;

    // An empty name becomes "computer " and the number.
    ComputerPlayerCode(QString nummer, Client* client, QString naam, ComputerContext context);
    ComputerPlayerCode(const ComputerPlayerCode&) = delete;
    ComputerPlayerCode& operator=(const ComputerPlayerCode&) = delete;
    ~ComputerPlayerCode();

    // Publishes the seat's name and role on the client.
    void start();
    // Builds the model of the four seats and starts listening to the room; once, after the
    // four clients have joined.
    void startTableForReal();

    V_card* getClientCard(const QString& sCard) const;
    V_Player* getClientPlayer(const QString& sPlayerID) const;
    Client* client() const { return _client; }

    const QString& nummer() const { return nummer_; }
    const QString& naam() const { return naam_; }
    const QString& selfID() const { return selfID_; }
    V_Player* self() const { return self_; }
    int selfI() const { return selfI_; }
    V_Party* party() const { return v_constantsParty.get(); }
    bool dealRequestPending() const { return msgShowDealButtonsBool; }

private:
    // A deal or a game that an answer or a play was decided in; it is dropped when that moment
    // has passed (the cards were gathered, dealt again or a new game began). A word is room for
    // billions of deals, and with a card's place beside it a timer's lambda stays two words.
    using Epoch = std::uint32_t;

    void joinRoomForReal();
    void subscribe();
    template <void (ComputerPlayerCode::*listener)(const RoomMessage&)>
    void listen(Room& r, const QString& name);
    Room* room() const;
    double delay(double ms) const;
    rules::ComputerLevel level() const;

    // The model (ComputerPlayerCode.cpp).
    void msgDealCardListener(const RoomMessage& m);
    void msgSetTroefListener(const RoomMessage& m);
    void msgKaartenVerdeeldListener(const RoomMessage& m);
    void msgNewGameListener(const RoomMessage& m);
    void newRoundNaTeamsVerdeeld(V_Team team1, V_Team team2);
    void msgPlayCardListener(const RoomMessage& m);
    void msgShowDealButtons(const RoomMessage& m);
    void sendMsgCompputerDeal();
    void msgKaartenTerugBijeenListener(const RoomMessage& m);

    // The bidding (ComputerPlayerCode_bidding.cpp).
    void msgVraagGaJeErvoorListener(const RoomMessage& m);
    // Every answer of the round, for the searching player to read the hands from.
    void msgAntwoordGaJeErvoorListener(const RoomMessage& m);
    void stuurAntwoord(const QString& message, const rules::BiedAntwoord& antwoord, Epoch deal);

    // The turn (ComputerPlayerCode_turn.cpp).
    void msgNextPlayerListener(const RoomMessage& m);
    void nextPlayer(const QString& sPlayerID, Epoch game);
    V_card* kiesKaart(const rules::V_hand& kandidaten, const V_Game& game);
    // The searching choice (ComputerPlayerCode_hard.cpp): the card is played after the delay or
    // once the search is done, whichever comes last.
    void zoekKaart(const V_Game& game, double vertraging, Epoch epoch);
    void legGezochteKaart(search::Card kaart, Epoch game);
    // The seed of one search, drawn from the table's random source.
    std::uint64_t zoekZaad();
    // Runs `work` (which reads only what it holds) where the runner says, and `act` with its
    // result on the table's thread once the delay has passed too.
    template <typename T, typename Work, typename Act> void beslisEnDoe(double delayMs, Work work, Act act);
    void runDecision(std::function<void()> work, std::function<void()> done);
    // The situation of this turn, filled in place in situatie_.
    const rules::SpelSituatie& spelSituatie(const V_Game& game);
    // The card is named by its place in the deck, so that the timer holding it stays small.
    void legSKaart(std::uint32_t deckIndex, Epoch game);

    QString nummer_;
    QString naam_;
    Client* _client = nullptr;
    QString selfID_;
    ComputerContext context_;
    std::unique_ptr<V_Deck> ownDeck_;
    std::unique_ptr<V_Party> v_constantsParty;
    V_Player* self_ = nullptr;
    // The seat getClientPlayer found last; one of the four records of this model.
    mutable V_Player* lastSeatFound_ = nullptr;
    int selfI_ = -1;
    bool msgShowDealButtonsBool = false;
    // The tricks the current game's contract was bid for (an abondance's count).
    int aantalGeboden_ = 0;
    // The round since the last deal: questions seen, the seat asked first, the answers given.
    int vragenDezeDeal_ = 0;
    int gever_ = 0;
    std::vector<GegevenAntwoord> gegeven_;
    Epoch dealEpoch_ = 0;
    Epoch gameEpoch_ = 0;
    PendingTimers timers_;
    // The candidate cards and the situation each choice of a card looks at; kept, so that
    // their lists keep their room.
    rules::V_hand kandidaten_;
    rules::SpelSituatie situatie_;
    // The game whose contract and sides situatie_ holds.
    std::optional<Epoch> situatieGame_;
    // Searches that come back after the agent has gone find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A searched decision waiting for its moment and for its search.
template <typename T> struct PendingDecision {
    bool due = false;
    bool ready = false;
    T value{};
};

template <typename T, typename Work, typename Act>
void ComputerPlayerCode::beslisEnDoe(double delayMs, Work work, Act act)
{
    auto pending = std::make_shared<PendingDecision<T>>();
    const auto actWhenBoth = [pending, act] {
        if (pending->due && pending->ready)
            act(pending->value);
    };
    timers_.singleShot(delayMs, [pending, actWhenBoth] {
        pending->due = true;
        actWhenBoth();
    });
    const std::weak_ptr<bool> alive = alive_;
    runDecision([pending, work] { pending->value = work(); },
                [pending, alive, actWhenBoth] {
                    if (alive.expired())
                        return;
                    pending->ready = true;
                    actWhenBoth();
                });
}

} // namespace tarvel
