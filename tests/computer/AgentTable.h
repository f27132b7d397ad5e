// A table for the computer agents' tests: a real room, a manual clock, scripted draws, the four
// clients and the three agents seated as the game seats them, and the table's messages sent by
// hand. Every message dispatched is recorded with the virtual time it was sent at and whether
// the table sent it (the agents only ever send from their timers).
#pragma once

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/CardTable.h"
#include "cards/Deck.h"
#include "computer/ComputerPlayerCode.h"
#include "union/Client.h"
#include "union/Room.h"

#include "platform/Random.h"
#include "platform/Scheduler.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <ostream>

// Readable texts in failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tarvel {

struct SentMessage {
    double at;
    RoomMessage message;
    bool byTable;
    const PayloadValue& var(int n) const { return message.data.var(n); }
};

class AgentTable {
public:
    static constexpr int HUMAN = 0;
    using Hands = std::array<std::vector<QString>, 4>;

    explicit AgentTable(QString difficulty = ViewConstants::difficulty_NORMAL, double speed = 1,
                        std::uint64_t seed = 0, DecisionRunner* runner = nullptr);
    AgentTable(const AgentTable&) = delete;
    AgentTable& operator=(const AgentTable&) = delete;

    QString id(int seat) const { return clients[static_cast<std::size_t>(seat)]->getClientID(); }
    ComputerPlayerCode& agent(int seat) { return *agents.at(static_cast<std::size_t>(seat - 1)); }
    std::vector<QString> handOf(int seat);

    // The deal: 52 "MSG_DEAL_CARD" in the table's order, then "MSG_KAARTEN_VERDEELD".
    void deal(const Hands& hands);
    // Cards 0-12 of the deck to seat 0, 13-25 to seat 1, and so on: each seat one whole suit.
    static Hands suitPerSeat();
    // Every fourth card of the deck to each seat, starting at seat 0.
    static Hands roundRobin();
    void ask(int seat, const QString& hoogsteBod, std::optional<QString> aantal = std::nullopt,
             const QString& laatsteKaartSoort = "4", const QString& gekozenSoort = "-1");
    // "MSG_NEW_GAME" and, as the table follows it, the turn announced twice and the trump set.
    void newGame(const QString& mode, int troef, const std::array<int, 4>& sides, int leader);
    void nextPlayer(int seat);
    void playCard(int seat, const QString& card);
    void send(const QString& type, std::initializer_list<PayloadValue> values = {});

    std::vector<SentMessage> sentOf(const QString& type) const;
    // Messages the agents sent for that seat, named in the field idField.
    std::vector<SentMessage> sentByAgent(const QString& type, int seat, int idField) const;

    platform::Scheduler scheduler;
    platform::ScriptedRandom random;
    ViewConstants vc;
    V_constants v;
    Room room;
    double speed;
    int iAantalErvoorgaanGeboden = 0;
    std::array<std::unique_ptr<Client>, 4> clients;
    std::vector<std::unique_ptr<ComputerPlayerCode>> agents;
    std::vector<SentMessage> sent;

private:
    void dispatch(const RoomMessage& m);
    int tableSending_ = 0;
};

} // namespace tarvel
