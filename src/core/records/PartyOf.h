// A party as either side records it: the four seats, every game begun and its owner. What only
// one side does comes from that side's part (PartySide): the table side counts and tells the
// turns and follows the current player with the green square; the computer side only records.
#pragma once

#include "base/RecordNames.h"
#include "records/Player.h"
#include "union/SharedText.h"

#include <QString>

#include <memory>
#include <vector>

namespace tarvel {

// Per side: its game record, the owner of its party and the part of the party only it has.
template <typename Card> struct PartySide;

template <typename Card> class PartyOf : public PartySide<Card>::Part {
public:
    using Game = typename PartySide<Card>::Game;
    using Host = typename PartySide<Card>::Host;

    explicit PartyOf(Host* main = nullptr) : main(main) {}
    PartyOf(const PartyOf&) = delete;
    PartyOf& operator=(const PartyOf&) = delete;

    // Lists the seats in seat order and forgets every game; the side's part starts again too.
    void start()
    {
        players = {player1.get(), player2.get(), player3.get(), player4.get()};
        seatIDsDiffer = tarvel::seatIDsDiffer(players);
        games.clear();
        this->restart();
    }
    // Begins a game under that contract and trump; each side has its own.
    Game* newGame(const QString& mode, int troef);
    // The last game begun, or nullptr before the first.
    Game* currentGame() const { return games.empty() ? nullptr : games.back().get(); }

    std::unique_ptr<PlayerOf<Card>> player1;
    std::unique_ptr<PlayerOf<Card>> player2;
    std::unique_ptr<PlayerOf<Card>> player3;
    std::unique_ptr<PlayerOf<Card>> player4;
    std::vector<PlayerOf<Card>*> players;
    // Set by start(): every seat has a client and no two identifiers are equal.
    bool seatIDsDiffer = false;
    std::vector<std::unique_ptr<Game>> games;
    Host* main = nullptr;
};

} // namespace tarvel
