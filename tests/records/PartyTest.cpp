/*
 * Runs Party and its Game objects against a fake host, a real Room and a scheduler whose time the
 * tests advance by hand. The fixture seats four clients, attaches the party to the room and logs
 * the messages the room carries, with a flag for those sent from within a turn change. Tests set
 * the dealer through currentPlayerI, call newGame and compare the leader, the log or the green
 * squares with what they expect. The log already holds the announcements of newGame, so tests that
 * look at a later step clear it first. Two tests at the end do without the fixture, to check a
 * party's destruction and a player's construction.
 */
#include "records/Party.h"
#include "records/PartyHost.h"
#include "records/Player.h"

#include "base/ViewConstants.h"
#include "cards/Deck.h"
#include "platform/AnalyticsClient.h"
#include "platform/Scheduler.h"
#include "union/Client.h"
#include "union/Room.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace tarvel {
namespace {

using VC = ViewConstants;

// Stands in for the table master: a role, the seat lookup and the green square.
class FakeHost : public PartyHost {
public:
    explicit FakeHost(ViewConstants& vc) : vc_(vc) {}
    const QString& selfRole() const override { return role; }
    // Scans party->players without stopping at a match, so with duplicate IDs the last seat would
    // win. It returns null for an ID that no seat has, and needs party to be set first.
    Player* getClientPlayer(const QString& id) const override
    {
        Player* found = nullptr;
        for (Player* p : party->players)
            if (p->clientID() == id)
                found = p;
        return found;
    }
    void zetGroenVierkant(const QString& id) override { groenVierkant.push_back(id); }
    // Both overloads record the client ID, so a test sees which seat was marked regardless of the
    // one that was called.
    void zetGroenVierkant(const Player& seat) override { groenVierkant.push_back(seat.clientID()); }
    ViewConstants& viewConstants() const override { return vc_; }

    QString role = VC::ATT_ROLE_MASTER;
    // Set after construction, because Party takes the host in its own constructor and the two
    // refer to each other.
    Party* party = nullptr;
    std::vector<QString> groenVierkant;

private:
    ViewConstants& vc_;
};

// One logged room message, compared field by field, so an expected log checks order, contents and
// nesting in a single assertion.
struct Sent {
    QString type;
    QString var1;
    QString var2;
    // Delivered while a MSG_NEXT_PLAYER_IN_GAME was still being delivered.
    bool nested;
    bool operator==(const Sent&) const = default;
};

class PartyTest : public ::testing::Test {
protected:
    PartyTest()
    {
        vc.scheduler = &scheduler;
        vc.tracker = &tracker;
        vc.ROOM = &room;
        vc.SELF = &clients[0];
        const char* names[] = {"Speler", "Jan-01", "Jef-02", "Jos-03"};
        for (std::size_t i = 0; i < clients.size(); ++i) {
            clients[i].setAttribute(VC::ATT_USERNAME, QString::fromUtf8(names[i]));
            clients[i].setAttribute(VC::ATT_ROLE, i == 0 ? VC::ATT_ROLE_MASTER : VC::ATT_ROLE_COMPUTER);
        }
        host.party = &party;
        party.player1 = std::make_unique<Player>(0, &clients[0]);
        party.player2 = std::make_unique<Player>(1, &clients[1]);
        party.player3 = std::make_unique<Player>(2, &clients[2]);
        party.player4 = std::make_unique<Player>(3, &clients[3]);
        // Brackets around the party's own listener tell which turn messages it nests.
        room.addEventListener(VC::MSG_NEXT_PLAYER_IN_GAME, &insideTurnChange,
                              [this](const auto&) { insideTurnChange = true; });
        // Has to stay between the two registrations around it: listeners run in the order they
        // were added, so the flag is true just while the party's own listener runs.
        party.setRoom(&room);
        room.addEventListener(VC::MSG_NEXT_PLAYER_IN_GAME, &log,
                              [this](const auto&) { insideTurnChange = false; });
        // The observer sees a message before its listeners do. That is why a turn change is logged
        // ahead of the MSG_NEXT_PLAYER that its delivery causes, and with nested still false.
        room.setMessageObserver([this](const RoomMessage& m) {
            log.push_back({m.type, m.data.var(1).text(), m.data.var(2).text(), insideTurnChange});
        });
        party.start();
    }

    QString id(int seat) const { return clients[static_cast<std::size_t>(seat)].getClientID(); }
    Sent turnChange(int seat) const { return {VC::MSG_NEXT_PLAYER_IN_GAME, id(seat), "", false}; }
    // The second field is the ID of seat 0, the client that the fixture sets as SELF, whichever
    // seat gets the turn.
    Sent nextPlayer(int seat, bool nested) const { return {VC::MSG_NEXT_PLAYER, id(seat), id(0), nested}; }
    void give(int seat, const char* naam)
    {
        party.players[static_cast<std::size_t>(seat)]->cards.push_back(deck.find(naam));
    }

    ViewConstants vc;
    platform::Scheduler scheduler;
    platform::RecordingAnalyticsClient tracker;
    Room room;
    std::array<Client, 4> clients{Client(QStringLiteral("ID1a")), Client(QStringLiteral("ID2b")),
                                  Client(QStringLiteral("ID3c")), Client(QStringLiteral("ID4d"))};
    Deck deck;
    FakeHost host{vc};
    // Declared after the room, scheduler and host it uses, so it is destroyed before them and can
    // still detach itself.
    Party party{&host};
    std::vector<Sent> log;
    bool insideTurnChange = false;
};

TEST_F(PartyTest, NewGameLetsTheSeatAfterTheDealerLeadAndWrapsFromSeatThreeToSeatZero)
{
    for (int dealer = 0; dealer < SEAT_COUNT; ++dealer) {
        // newGame reads the dealer from currentPlayerI and then overwrites it with the leader, so
        // the dealer has to be set again on every pass.
        party.currentPlayerI = dealer;
        Game* game = party.newGame(VC::MODE_2vs2, VC::HARTEN);
        // Dealer 1 gives leader 2, and dealer 3 gives (3 + 1) % 4 = 0.
        const int leader = (dealer + 1) % SEAT_COUNT;
        EXPECT_EQ(game->currentPlayerI(), leader) << "dealer " << dealer;
        EXPECT_EQ(game->currentPlayer(), party.players[static_cast<std::size_t>(leader)]);
        EXPECT_EQ(party.currentPlayer(), party.players[static_cast<std::size_t>(leader)]);
        EXPECT_EQ(party.currentPlayerI, leader);
        EXPECT_EQ(party.currentGame(), game);
    }
    EXPECT_EQ(party.games.size(), 4u);
}

TEST_F(PartyTest, InTroelTheHolderOfTheTrumpAceLeadsWhereverTheDealerSitsAndDealsNext)
{
    for (int holder = 0; holder < SEAT_COUNT; ++holder) {
        for (Player* p : party.players)
            p->cards.clear();
        // The neighbour gets the three other aces, so a search for just any ace, or for the seat
        // with the most aces, would pick the wrong leader.
        give((holder + 1) % SEAT_COUNT, "Schoppen Aas");
        give((holder + 1) % SEAT_COUNT, "Ruiten Aas");
        give((holder + 1) % SEAT_COUNT, "Klaveren Aas");
        // The 2 goes in ahead of the ace, so looking at the first trump or the first card of the
        // hand is not enough to find the holder.
        give(holder, "Harten 2");
        give(holder, "Harten Aas");
        for (int dealer = 0; dealer < SEAT_COUNT; ++dealer) {
            party.currentPlayerI = dealer;
            log.clear();
            Game* game = party.newGame(VC::MODE_Troel, VC::HARTEN);
            EXPECT_EQ(game->currentPlayerI(), holder) << "holder " << holder << " dealer " << dealer;
            EXPECT_EQ(party.currentPlayerI, holder);
            ASSERT_FALSE(log.empty());
            // The last message of newGame must name the holder as well, so the room is told the
            // same leader as the game stores.
            EXPECT_EQ(log.back().var1, id(holder));
        }
    }
}

TEST_F(PartyTest, OnlyTroelLooksForTheTrumpAce)
{
    // Seat 3 holds the trump ace, yet with dealer 0 a solo game is led by seat 1.
    give(3, "Harten Aas");
    party.currentPlayerI = 0;
    EXPECT_EQ(party.newGame(VC::MODE_SOLO, VC::HARTEN)->currentPlayerI(), 1);
}

TEST_F(PartyTest, NextPlayerMovesTheTurnFromSeatThreeToSeatZero)
{
    party.currentPlayerI = 2;
    Game* game = party.newGame(VC::MODE_2vs2, VC::RUITEN);
    ASSERT_EQ(game->currentPlayerI(), 3);
    // Drops the announcements newGame made for seat 3, leaving those of nextPlayer alone.
    log.clear();
    EXPECT_EQ(game->nextPlayer(), party.player1.get());
    EXPECT_EQ(game->currentPlayerI(), 0);
    EXPECT_EQ(log, (std::vector<Sent>{turnChange(0), nextPlayer(0, true)}));
}

TEST_F(PartyTest, SettingTheTurnAnnouncesItWithTheNextPlayerNestedInside)
{
    Game* game = party.newGame(VC::MODE_2vs2, VC::RUITEN);
    // Seat 4 is one past the last and must wrap to 4 % 4 = 0; 2 and 1 show that the turn can jump
    // forward and back.
    for (int seat : {2, 4, 1}) {
        log.clear();
        game->setCurrentPlayerI(seat);
        const int expected = seat % SEAT_COUNT;
        EXPECT_EQ(game->currentPlayerI(), expected);
        EXPECT_EQ(log, (std::vector<Sent>{turnChange(expected), nextPlayer(expected, true)})) << seat;
    }
}

TEST_F(PartyTest, ANewGameAnnouncesItsLeaderTwiceTheFirstTimeBeforeItIsTheCurrentGame)
{
    std::vector<Game*> currentGameAtFirstAnnouncement;
    // Records what currentGame() returns at the moment of each announcement, since after newGame
    // has returned the difference can no longer be seen.
    room.addEventListener(VC::MSG_NEXT_PLAYER, &currentGameAtFirstAnnouncement, [&](const auto&) {
        currentGameAtFirstAnnouncement.push_back(party.currentGame());
    });
    party.currentPlayerI = 1;
    Game* game = party.newGame(VC::MODE_1vs3, VC::KLAVEREN);
    // The first MSG_NEXT_PLAYER comes from within the turn change, while currentGame() is still
    // null. The second is sent outside it, once the new game is the current one.
    EXPECT_EQ(log, (std::vector<Sent>{turnChange(2), nextPlayer(2, true), nextPlayer(2, false)}));
    EXPECT_EQ(currentGameAtFirstAnnouncement, (std::vector<Game*>{nullptr, game}));
}

TEST_F(PartyTest, WithoutTheMasterRoleTurnsAreSilentButTheTrumpIsStillAnnounced)
{
    // The role is changed before newGame, because the announcements of a new game depend on it
    // too.
    host.role = VC::ATT_ROLE_CLIENT;
    party.currentPlayerI = 0;
    Game* game = party.newGame(VC::MODE_2vs2, VC::SCHOPPEN);
    game->setCurrentPlayerI(3);
    game->nextPlayer();
    EXPECT_TRUE(log.empty());
    // The turn still moves without messages: dealer 0 makes seat 1 the leader, the setter moves it
    // to 3 and nextPlayer wraps it to 0.
    EXPECT_EQ(game->currentPlayerI(), 0);

    game->setTroef(VC::SCHOPPEN);
    EXPECT_EQ(game->troef(), VC::SCHOPPEN);
    EXPECT_EQ(log, (std::vector<Sent>{{VC::MSG_SET_TROEF, "1", id(0), false}}));
}

TEST_F(PartyTest, TheTrumpTravelsAsANumber)
{
    Game* game = party.newGame(VC::MODE_MISERIE, VC::GEEN_TROEF);
    RoomMessage received;
    // The log stores var(1) as text, where a number and a string look alike, so the whole message
    // is kept here to check its type.
    room.addEventListener(VC::MSG_SET_TROEF, &received, [&](const RoomMessage& m) { received = m; });
    game->setTroef(VC::GEEN_TROEF);
    EXPECT_TRUE(received.data.var(1).isNumber());
    EXPECT_EQ(received.data.var(1).toInt(-1), VC::GEEN_TROEF);
}

TEST_F(PartyTest, ATurnChangeForAnUnknownSeatAnnouncesNobody)
{
    party.newGame(VC::MODE_2vs2, VC::HARTEN);
    log.clear();
    RoomMessage message{VC::MSG_NEXT_PLAYER_IN_GAME, {}};
    // No seat has this ID, so the host's lookup returns null. The party's listener must cope with
    // that and send no MSG_NEXT_PLAYER, leaving the dispatched message alone in the log.
    message.data.var(1) = QStringLiteral("ID-nobody");
    room.dispatchEvent(message);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].type, VC::MSG_NEXT_PLAYER_IN_GAME);
}

TEST_F(PartyTest, TheGreenSquareTimerDoesNothingBeforeTheFirstGameThenFollowsTheTurnEveryHalfSecond)
{
    // The timer has been running since start(), so it fires several times here without a current
    // game to take a seat from.
    scheduler.advanceBy(2000);
    EXPECT_TRUE(host.groenVierkant.empty());

    party.currentPlayerI = 0;
    Game* game = party.newGame(VC::MODE_2vs2, VC::HARTEN);
    scheduler.advanceBy(Party::GROEN_VIERKANT_INTERVAL_MS);
    game->nextPlayer();
    scheduler.advanceBy(Party::GROEN_VIERKANT_INTERVAL_MS);
    // Stops one millisecond short of the next tick, so a third entry would mean that the timer
    // runs too fast.
    scheduler.advanceBy(Party::GROEN_VIERKANT_INTERVAL_MS - 1);
    EXPECT_EQ(host.groenVierkant, (std::vector<QString>{id(1), id(2)}));
}

TEST_F(PartyTest, StartingAgainKeepsOneGreenSquareTimer)
{
    // The fixture has already called start(). A second timer left running beside the first would
    // mark the square twice in one interval.
    party.start();
    party.newGame(VC::MODE_2vs2, VC::HARTEN);
    scheduler.advanceBy(Party::GROEN_VIERKANT_INTERVAL_MS);
    EXPECT_EQ(host.groenVierkant.size(), 1u);
}

TEST_F(PartyTest, ANewTrickIsReportedOnlyWhileTrackingIsOn)
{
    Game* game = party.newGame(VC::MODE_2vs2, VC::HARTEN);
    EXPECT_EQ(game->currentRound(), nullptr);
    // This round begins before TRACK is switched on, so the single expected event must come from
    // the second one.
    Round* first = game->newRound();
    vc.TRACK = true;
    Round* second = game->newRound();
    EXPECT_NE(first, second);
    EXPECT_EQ(game->currentRound(), second);
    EXPECT_EQ(tracker.events, (std::vector<platform::RecordingAnalyticsClient::Event>{
                                  {VC::TRACKCODE_CAT_GAME, VC::TRACKCODE_EVENT_ROUND_START}}));
}

TEST_F(PartyTest, StartListsTheSeatsInOrderAndBeginsWithoutAGame)
{
    EXPECT_EQ(party.players, (std::vector<Player*>{party.player1.get(), party.player2.get(),
                                                   party.player3.get(), party.player4.get()}));
    EXPECT_EQ(party.currentPlayerI, 0);
    EXPECT_EQ(party.currentGame(), nullptr);
    EXPECT_EQ(party.laatsteSlag, nullptr);
}

TEST(PartyLifetime, AGonePartyNeitherListensNorTicks)
{
    ViewConstants vc;
    platform::Scheduler scheduler;
    Room room;
    vc.scheduler = &scheduler;
    vc.ROOM = &room;
    FakeHost host(vc);
    auto party = std::make_unique<Party>(&host);
    host.party = party.get();
    party->setRoom(&room);
    party->start();
    // The room and scheduler outlive the party here, so its destruction has to remove the listener
    // and cancel the timer; otherwise either could call into a destroyed object.
    party.reset();

    EXPECT_FALSE(room.hasEventListener(VC::MSG_NEXT_PLAYER_IN_GAME));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(Player, ReadsNameAndRoleOnceWhenItIsMade)
{
    Client client(QStringLiteral("ID7x"));
    // Made before the attributes are set, and checked after they are, so empty fields prove that
    // the player does not look at the client again.
    const Player bare(2, &client);
    client.setAttribute(VC::ATT_USERNAME, QStringLiteral("Jef-02"));
    client.setAttribute(VC::ATT_ROLE, VC::ATT_ROLE_COMPUTER);
    const Player named(2, &client);
    client.setAttribute(VC::ATT_USERNAME, QStringLiteral("changed"));

    EXPECT_FALSE(bare.name);
    EXPECT_FALSE(bare.role());
    EXPECT_EQ(named.name, QStringLiteral("Jef-02"));
    EXPECT_EQ(named.role(), VC::ATT_ROLE_COMPUTER);
    EXPECT_EQ(named.clientID(), QStringLiteral("ID7x"));
    EXPECT_EQ(named.points, 0);
}

} // namespace
} // namespace tarvel
