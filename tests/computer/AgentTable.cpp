/*
 * Seats three real agents and a human client in a real room and plays the table's part by hand.
 * The constructor wires clients, agents and room, then installs the observer that records what
 * passes through. The message helpers fill numbered fields and end in dispatch, which marks the
 * table as sender while the room delivers; the queries filter the record by type and sender.
 * Agents answer from scheduler timers, so a test sends a message, moves the clock and then reads
 * the record.
 */
#include "AgentTable.h"

namespace tarvel {

namespace {
const char* const NAMES[] = {"Jan-01", "Jef-02", "Jos-03"};
}

AgentTable::AgentTable(QString difficulty, double speed, std::uint64_t seed, DecisionRunner* runner)
    : random({}, seed), speed(speed)
{
    vc.scheduler = &scheduler;
    vc.random = &random;
    vc.difficulty = std::move(difficulty);
    clients[0] = std::make_unique<Client>(QStringLiteral("ID-human"));
    for (int seat = 1; seat < 4; ++seat)
        clients[static_cast<std::size_t>(seat)] =
            std::make_unique<Client>(QStringLiteral("ID-computer-%1").arg(seat));
    // As the game seats them: the agents first, then the room, the four joins and the table start.
    for (int n = 1; n < 4; ++n) {
        // Speed and the bid count are handed over as functions, so a later change to these fields
        // of the table is seen at the agent's next call.
        ComputerContext context{vc,
                                v,
                                [this] { return this->speed; },
                                [this] { return iAantalErvoorgaanGeboden; },
                                [this] {
                                    return std::vector<IClient*>{clients[0].get(), clients[1].get(),
                                                                 clients[2].get(), clients[3].get()};
                                },
                                runner};
        agents.push_back(std::make_unique<ComputerPlayerCode>(
            QString::number(n), clients[static_cast<std::size_t>(n)].get(), NAMES[n - 1], context));
    }
    v.room = &room;
    for (auto& c : clients)
        room.join(c.get());
    for (auto& a : agents)
        a->startTableForReal();
    // Installed after the joins and the start, so the record holds no setup messages.
    room.setMessageObserver([this](const RoomMessage& m) {
        sent.push_back({scheduler.now(), m, tableSending_ > 0});
    });
}

// Reads the agent's own record of its cards, so it works for seats 1 to 3; for seat 0 the index
// becomes -1 cast to a huge number and at() throws.
std::vector<QString> AgentTable::handOf(int seat)
{
    std::vector<QString> names;
    for (const V_card* c : agent(seat).self()->cards)
        names.push_back(c->naam);
    return names;
}

void AgentTable::deal(const Hands& hands)
{
    QString last;
    for (int seat = 0; seat < 4; ++seat) {
        int pos = 0;
        for (const QString& card : hands[static_cast<std::size_t>(seat)]) {
            send(V_constants::MSG_DEAL_CARD, {card, id(seat), pos++});
            last = card;
        }
    }
    send(V_constants::MSG_KAARTEN_VERDEELD, {last, id(HUMAN)});
}

AgentTable::Hands AgentTable::suitPerSeat()
{
    Hands hands;
    for (int i = 0; i < DECK_SIZE; ++i)
        hands[static_cast<std::size_t>(i / 13)].push_back(cardTable()[static_cast<std::size_t>(i)].naam);
    return hands;
}

AgentTable::Hands AgentTable::roundRobin()
{
    Hands hands;
    for (int i = 0; i < DECK_SIZE; ++i)
        hands[static_cast<std::size_t>(i % 4)].push_back(cardTable()[static_cast<std::size_t>(i)].naam);
    return hands;
}

void AgentTable::ask(int seat, const QString& hoogsteBod, std::optional<QString> aantal,
                     const QString& laatsteKaartSoort, const QString& gekozenSoort)
{
    // An absent count still takes up field 3, so the two suits stay in fields 4 and 5.
    send(V_constants::MSG_VRAAG_GA_JE_ERVOOR,
         {id(seat), hoogsteBod, aantal ? PayloadValue(*aantal) : PayloadValue(), laatsteKaartSoort,
          gekozenSoort});
}

void AgentTable::newGame(const QString& mode, int troef, const std::array<int, 4>& sides, int leader)
{
    RoomMessage m{V_constants::MSG_NEW_GAME, {}};
    m.data.var(1) = mode;
    m.data.var(2) = troef;
    for (int seat = 0; seat < 4; ++seat)
        m.data.var(3 + seat) = sides[static_cast<std::size_t>(seat)];
    // Follows the four sides in fields 3 to 6: the leader's seat for a troel, -1 for other modes.
    m.data.var(7) = mode == V_constants::MODE_Troel ? leader : -1;
    m.data.var(8) = QStringLiteral("0");
    dispatch(m);
    nextPlayer(leader);
    nextPlayer(leader);
    send(V_constants::MSG_SET_TROEF, {troef, id(HUMAN)});
}

void AgentTable::nextPlayer(int seat)
{
    send(V_constants::MSG_NEXT_PLAYER, {id(seat), id(HUMAN)});
}

void AgentTable::playCard(int seat, const QString& card)
{
    send(V_constants::MSG_PLAY_CARD, {card, 0, 0, id(seat)});
}

void AgentTable::send(const QString& type, std::initializer_list<PayloadValue> values)
{
    RoomMessage m{type, {}};
    int n = 1;
    for (const auto& value : values)
        m.data.var(n++) = value;
    dispatch(m);
}

void AgentTable::dispatch(const RoomMessage& m)
{
    // A count rather than a flag because dispatches nest: a card played by the table can make a
    // listener announce the next seat, and when that inner call returns the outer message is still
    // the table's.
    ++tableSending_;
    room.dispatchEvent(m);
    --tableSending_;
}

std::vector<SentMessage> AgentTable::sentOf(const QString& type) const
{
    std::vector<SentMessage> found;
    for (const auto& s : sent)
        if (s.message.type == type)
            found.push_back(s);
    return found;
}

// The field that holds the seat's identifier differs by type: 4 for a played card, 5 for a bid
// answer.
std::vector<SentMessage> AgentTable::sentByAgent(const QString& type, int seat, int idField) const
{
    std::vector<SentMessage> found;
    for (const auto& s : sentOf(type))
        if (!s.byTable && s.var(idField).text() == id(seat))
            found.push_back(s);
    return found;
}

} // namespace tarvel
