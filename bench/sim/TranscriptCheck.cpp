/*
 * Replays a transcript against a small model of the table: who holds which cards, whose turn it
 * is, how the tricks stand and which events are due. addLine checks the clock and anything
 * overdue, then hands the line to the handler for its type, and onMessage divides messages further
 * by name. Handlers update the party and add expected events to its due list, from which the
 * handler of the matching message later takes them. A start line replaces the whole party state,
 * and after the first failure no further line is examined.
 */
#include "TranscriptCheck.h"

#include "base/ViewConstants.h"
#include "cards/CardTable.h"
#include "computer/ComputerPlayerCode.h"
#include "rules/Scoring.h"
#include "rules/TrickRules.h"
#include "table/TableTimings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace tarvel::sim {

namespace {

using V = ViewConstants;
using C = ComputerPlayerCode;
using T = TableTimings;

constexpr std::size_t SEATS = 4;
constexpr qsizetype SEAT_LINES = 4;
constexpr int CARDS_PER_HAND = 13;
constexpr std::size_t CARDS_PER_TRICK = 4;

// Times are floating point, so they are compared with a tolerance, whose limit still counts as the
// same moment.
bool sameMoment(double a, double b)
{
    return std::abs(a - b) <= SAME_MOMENT_MS;
}

QString var(const QJsonObject& line, int n)
{
    const QJsonValue value = line.value(QStringLiteral("var%1").arg(n));
    return value.isString() ? value.toString() : QString::number(value.toDouble());
}

// A due without slack: the shortest and longest delay are equal. Seat -1 is used for events that
// are tied to no seat.
Due exact(DueKind kind, int seat, double since, double speed, double ms, const QString& what)
{
    Due due;
    due.kind = kind;
    due.seat = seat;
    due.since = since;
    due.speed = speed;
    due.minMs = due.maxMs = ms;
    due.what = what;
    return due;
}

} // namespace

QString TranscriptCheck::check(const QByteArray& transcript, TranscriptCounts* counts)
{
    TranscriptCheck checker;
    // Splitting leaves an empty piece after a final newline, which is skipped. Skipped pieces
    // never reach addLine, so they do not count in the line number of a failure.
    for (const QByteArray& line : transcript.split('\n'))
        if (!line.isEmpty() && !checker.addLine(line))
            break;
    checker.finish();
    if (counts != nullptr)
        *counts = checker.counts();
    return checker.failure();
}

// Keeps only the first reason, and returns false so that a handler can fail and return in one
// statement.
bool TranscriptCheck::fail(const QString& why)
{
    if (failure_.isEmpty())
        failure_ = QStringLiteral("line %1: %2").arg(lineNumber_).arg(why);
    return false;
}

bool TranscriptCheck::addLine(QByteArrayView text)
{
    if (!ok())
        return false;
    ++lineNumber_;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    if (!document.isObject())
        return fail(QStringLiteral("not a JSON object: ") + error.errorString());
    const QJsonObject line = document.object();
    const QString type = line.value(QStringLiteral("type")).toString();
    const QJsonValue time = line.value(QStringLiteral("t"));
    if (!time.isDouble())
        return fail(QStringLiteral("a %1 line without its time t").arg(type));
    const double t = time.toDouble();
    // Handled before the clock is compared, because a new party's time may begin below the last
    // time of the party before it.
    if (type == QLatin1String("start"))
        return onStart(line, t);
    if (!party_)
        return fail(QStringLiteral("a line before the start line"));
    if (t < party_->lastT - SAME_MOMENT_MS)
        return fail(QStringLiteral("the time goes back from %1 to %2").arg(party_->lastT).arg(t));
    party_->lastT = t;
    // Done for every type of line that passes the clock check, log lines included, so a missing
    // event is looked for as soon as time moves on and not just at the end.
    if (!checkOverdue(t))
        return false;
    if (type == QLatin1String("msg"))
        return onMessage(line, t);
    if (type == QLatin1String("speed"))
        return onSpeed(line, t);
    if (type == QLatin1String("score"))
        return onScore(line, t);
    if (type == QLatin1String("log"))
        return true;
    return fail(QStringLiteral("a line of an unknown type: ") + type);
}

// Only what was due by the last line's time counts, since a transcript may stop while delays are
// still running. Without a party there is nothing to wait for.
bool TranscriptCheck::finish()
{
    return ok() && (!party_ || checkOverdue(party_->lastT));
}

bool TranscriptCheck::checkOverdue(double t)
{
    if (const auto late = party_->due.overdue(t, party_->speeds))
        return fail(*late + QStringLiteral(", and nothing came by %1").arg(t, 0, 'f', 3));
    return true;
}

bool TranscriptCheck::onStart(const QJsonObject& line, double t)
{
    // Each party of a run begins with its own start line at its own table.
    party_.emplace();
    ++counts_.parties;
    party_->lastT = t;
    const double speed = line.value(QStringLiteral("speed")).toDouble();
    if (speed < V::MIN_SPEED || speed > V::MAX_SPEED)
        return fail(QStringLiteral("a start at speed %1").arg(speed));
    QStringList& clients = party_->clients;
    for (const QJsonValue client : line.value(QStringLiteral("clients")).toArray())
        clients << client.toString();
    const qsizetype names = line.value(QStringLiteral("names")).toArray().size();
    // seatOf uses a client's place in this list as the seat number, so the four identifiers have
    // to be different and not empty. removeDuplicates returns how many entries it removed.
    if (clients.size() != SEAT_LINES || names != SEAT_LINES || clients.removeDuplicates() != 0 ||
        clients.contains(QString()))
        return fail(QStringLiteral("the start line does not name four seats with their own clients"));
    party_->speeds.start(t, speed);
    Due first = exact(DueKind::DealRequest, -1, t, speed, T::FIRST_DEAL_REQUEST_MS,
                      QStringLiteral("the first deal request"));
    first.gone = false;
    party_->due.add(first);
    return true;
}

// A change to the speed already in force is refused as well. Dues already waiting are not touched
// here: each carries the speed it was given when it was added.
bool TranscriptCheck::onSpeed(const QJsonObject& line, double t)
{
    const double speed = line.value(QStringLiteral("speed")).toDouble();
    const double was = party_->speeds.now();
    if (speed < V::MIN_SPEED || speed > V::MAX_SPEED || speed == was)
        return fail(QStringLiteral("a change of the speed from %1 to %2").arg(was).arg(speed));
    party_->speeds.change(t, speed);
    ++counts_.speedChanges;
    return true;
}

bool TranscriptCheck::onScore(const QJsonObject& line, double t)
{
    std::optional<Game>& game = party_->game;
    // The finished game stays in place after its last trick until this row settles it; a second
    // row for the same game finds none and fails.
    if (!game || !game->over)
        return fail(QStringLiteral("a score row while no game has ended"));
    if (!sameMoment(t, game->lastCardAt))
        return fail(QStringLiteral("the score row comes at %1, the game's last card at %2")
                        .arg(t)
                        .arg(game->lastCardAt));
    const QJsonArray points = line.value(QStringLiteral("points")).toArray();
    if (points.size() != SEAT_LINES)
        return fail(QStringLiteral("a score row without four totals"));
    // Side 0 is the declaring side: its tricks and the bid decide both scores, and each seat is
    // then compared with the score of its own side.
    const rules::GameScore score = rules::scoreGame(game->mode, game->tricks[0], game->bid);
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        const int total = points[static_cast<qsizetype>(seat)].toInt();
        const int wanted = game->side[seat] == 0 ? score.declaring : score.other;
        // The row holds running totals, so a game's points are the difference from the row before:
        // a total of 12 after 9 means 3.
        const int change = total - party_->totals[seat];
        if (change != wanted)
            return fail(QStringLiteral("%1 with %2 tricks gives seat %3 %4 points, the row %5")
                            .arg(game->mode)
                            .arg(game->tricks[0])
                            .arg(seat)
                            .arg(wanted)
                            .arg(change));
        party_->totals[seat] = total;
    }
    ++counts_.games;
    // onNewGame refuses to begin while a game is present, so the reset has to happen here. The
    // pause before the next deal request is counted from this row.
    game.reset();
    party_->due.add(exact(DueKind::DealRequest, -1, t, party_->speeds.now(), T::NIEUW_SPELLEKE_MS,
                          QStringLiteral("the deal request after a game")));
    return true;
}

int TranscriptCheck::seatOf(const QString& client) const
{
    return static_cast<int>(party_->clients.indexOf(client));
}

// The client identifier sits in a different variable for each message, so the numbers below belong
// to the message's layout. A message with a name not listed here is accepted unchecked.
bool TranscriptCheck::onMessage(const QJsonObject& line, double t)
{
    const QString name = line.value(QStringLiteral("name")).toString();
    if (name == V::MSG_SHOW_DEAL_BUTTON)
        return onDealRequest(seatOf(var(line, 1)), t);
    if (name == V::MSG_COMPUTER_DEAL) {
        // take returns a text only when the event was not expected at this time; an empty result
        // means that the due was met.
        if (const auto expected = party_->due.take(DueKind::ComputerDeal, -1, t, party_->speeds))
            return fail(QStringLiteral("a computer deal at %1; expected%2").arg(t).arg(*expected));
        return true;
    }
    if (name == V::MSG_DEAL_CARD)
        return onDealCard(line, t);
    if (name == V::MSG_KAARTEN_VERDEELD)
        return onDealt(t);
    if (name == V::MSG_VRAAG_GA_JE_ERVOOR)
        return onQuestion(seatOf(var(line, 1)), t);
    if (name == V::MSG_ANTWOORD_GA_JE_ERVOOR)
        return onAnswer(seatOf(var(line, 5)), t);
    if (name == V::MSG_NEW_GAME)
        return onNewGame(line);
    if (name == V::MSG_NEXT_PLAYER)
        return onNextPlayer(seatOf(var(line, 1)), t);
    if (name == V::MSG_PLAY_CARD)
        return onPlay(seatOf(var(line, 4)), var(line, 1), t);
    // Only the moment is noted; onGathered uses it once the cards are back together.
    if (name == V::MSG_FOUT_OPNIEUW_HERVERDELEN)
        party_->redealAt = t;
    else if (name == V::MSG_KAARTEN_TERUG_BIJEEN)
        onGathered(t);
    return true;
}

bool TranscriptCheck::onDealRequest(int seat, double t)
{
    if (seat < 0)
        return fail(QStringLiteral("a deal request for nobody at the table"));
    DueList& due = party_->due;
    // The request is due for the table as a whole, so it is looked up under -1 whichever seat is
    // asked to deal.
    if (const auto expected = due.take(DueKind::DealRequest, -1, t, party_->speeds))
        return fail(QStringLiteral("a deal request at %1; expected%2").arg(t).arg(*expected));
    // Allows the cards that follow; onDealt withdraws it, so each completed deal needs a request
    // of its own.
    party_->dealAsked = true;
    // A computer dealer that waits to deal already does not wait twice.
    if (isComputer(seat) && !due.has(DueKind::ComputerDeal, -1)) {
        Due deal = exact(DueKind::ComputerDeal, -1, t, party_->speeds.now(), C::DEAL_REQUEST_DELAY,
                         QStringLiteral("the computer dealer's deal"));
        deal.gone = false;
        due.add(deal);
    }
    return true;
}

bool TranscriptCheck::onDealCard(const QJsonObject& line, double t)
{
    Party& p = *party_;
    if (!p.dealAsked)
        return fail(QStringLiteral("a card dealt that nobody asked to deal"));
    // The first card fixes the moment that the rest of the deal must share. It also empties the
    // hands, which can still hold cards when a game ended early or the cards were gathered.
    if (p.dealing.empty()) {
        p.dealStart = t;
        for (auto& hand : p.hands)
            hand.clear();
    }
    const QString card = var(line, 1);
    const int seat = seatOf(var(line, 2));
    // A missing place becomes -1 and is refused below; valid places run from 0 to 12.
    const int place = line.value(QStringLiteral("var3")).toInt(-1);
    if (!cardPosition(card) || seat < 0 || place < 0 || place >= CARDS_PER_HAND ||
        !sameMoment(t, p.dealStart) || std::find(p.dealing.begin(), p.dealing.end(), card) != p.dealing.end())
        return fail(QStringLiteral("%1 dealt to seat %2 at place %3").arg(card).arg(seat).arg(place));
    p.dealing.push_back(card);
    p.hands[static_cast<std::size_t>(seat)].insert(card);
    return true;
}

bool TranscriptCheck::onDealt(double t)
{
    Party& p = *party_;
    const bool full = std::all_of(p.hands.begin(), p.hands.end(), [](const std::set<QString>& hand) {
        return hand.size() == CARDS_PER_HAND;
    });
    // onDealCard has already refused repeated and unknown cards, so 52 entries with 13 in every
    // hand are the whole deck.
    if (p.dealing.size() != static_cast<std::size_t>(DECK_SIZE) || !full || !sameMoment(t, p.dealStart))
        return fail(
            QStringLiteral("a deal of %1 cards that is not 13 to each seat at once").arg(p.dealing.size()));
    // An empty list is what makes the next card open a new deal. The hands stay, because onPlay
    // takes cards out of them.
    p.dealing.clear();
    p.dealAsked = false;
    ++counts_.deals;
    return true;
}

bool TranscriptCheck::onQuestion(int seat, double t)
{
    if (seat < 0)
        return fail(QStringLiteral("a question to nobody at the table"));
    // A computer's delay runs at the present speed, while the human's popup below is timed at
    // speed 1 whatever the table's speed is.
    if (isComputer(seat)) {
        party_->due.add(exact(DueKind::Answer, seat, t, party_->speeds.now(), C::ANSWER_DELAY,
                              QStringLiteral("seat %1's answer").arg(seat)));
        return true;
    }
    // The bidding popup opens a fixed time after the question; the human answers in it.
    Due answer =
        exact(DueKind::Answer, seat, t, 1, V::QUESTION_TIMEOUT, QStringLiteral("the human's answer"));
    answer.open = true;
    party_->due.add(answer);
    return true;
}

// onQuestion refuses seat -1 and so never adds an answer for it, which leaves an unknown client's
// answer with no due to meet.
bool TranscriptCheck::onAnswer(int seat, double t)
{
    if (const auto expected = party_->due.take(DueKind::Answer, seat, t, party_->speeds))
        return fail(QStringLiteral("seat %1 answers at %2; expected%3").arg(seat).arg(t).arg(*expected));
    return true;
}

bool TranscriptCheck::onNewGame(const QJsonObject& line)
{
    if (party_->game)
        return fail(QStringLiteral("a new game while the last one has no score row"));
    Game game;
    game.mode = var(line, 1);
    game.troef = line.value(QStringLiteral("var2")).toInt();
    game.bid = var(line, 8).toInt();
    // Seats 0 to 3 read var3 to var6. The number found there later selects the entry of tricks
    // that the seat's won tricks are added to.
    for (std::size_t seat = 0; seat < SEATS; ++seat)
        game.side[seat] = line.value(QStringLiteral("var%1").arg(seat + 3)).toInt();
    party_->game = game;
    party_->turn.reset();
    return true;
}

bool TranscriptCheck::onNextPlayer(int seat, double t)
{
    std::optional<Game>& game = party_->game;
    // A turn message outside a game, or for a client without a seat, is passed over and leaves the
    // turn as it was.
    if (!game || seat < 0)
        return true;
    if (game->over)
        return fail(QStringLiteral("a turn after the game's last trick"));
    // winner is set only between two tricks, so this tests the lead. It is cleared straight after,
    // and the remaining turns of the trick are not compared with it.
    if (game->winner && *game->winner != seat)
        return fail(
            QStringLiteral("seat %1 leads, the last trick went to seat %2").arg(seat).arg(*game->winner));
    game->winner.reset();
    party_->turn = seat;
    // The human has no deadline for a card. A repeated turn message for a computer that is already
    // thinking must not start a second delay.
    if (!isComputer(seat) || party_->due.has(DueKind::Play, seat))
        return true;
    const bool lead = game->trick.empty();
    const bool firstTrick = game->tricks[0] + game->tricks[1] == 0;
    Due play;
    play.kind = DueKind::Play;
    play.seat = seat;
    play.since = t;
    play.speed = party_->speeds.now();
    // Whole milliseconds of thought, from the least up to one short of the random part above it.
    play.minMs = C::THINKING_TIME_MIN + (lead ? C::LEAD_EXTRA_THINKING : 0);
    play.maxMs = play.minMs + C::THINKING_TIME_RANDOM - 1;
    // A fixed delay follows the thought. Its extra part applies to all four cards of the first
    // trick, whereas the extra thought above goes to the first card of every trick.
    play.thenMs = C::PLAY_DELAY + (firstTrick ? C::FIRST_TRICK_EXTRA_PLAY_DELAY : 0);
    play.what = QStringLiteral("seat %1's card").arg(seat);
    party_->due.add(play);
    return true;
}

bool TranscriptCheck::onPlay(int seat, const QString& card, double t)
{
    Party& p = *party_;
    if (!p.game || p.game->over)
        return fail(QStringLiteral("%1 played while no game is open").arg(card));
    // turn never holds -1, so an unknown client fails here, before its seat is used as an index
    // into the hands.
    if (!p.turn || *p.turn != seat)
        return fail(QStringLiteral("seat %1 plays %2 out of turn").arg(seat).arg(card));
    // Erasing both tests and updates the hand, so a card that has been played cannot be played
    // again.
    if (p.hands[static_cast<std::size_t>(seat)].erase(card) == 0)
        return fail(QStringLiteral("seat %1 plays %2, which it does not hold").arg(seat).arg(card));
    if (isComputer(seat))
        if (const auto expected = p.due.take(DueKind::Play, seat, t, p.speeds))
            return fail(QStringLiteral("seat %1 plays at %2; expected%3").arg(seat).arg(t).arg(*expected));
    // Another card needs a new turn message first. The time noted next is the one the score row
    // must match if this card ends the game.
    p.turn.reset();
    p.game->lastCardAt = t;
    p.game->trick.emplace_back(seat, card);
    if (p.game->trick.size() == CARDS_PER_TRICK)
        settleTrick();
    return true;
}

void TranscriptCheck::settleTrick()
{
    Game& game = *party_->game;
    const auto& cards = cardTable();
    // The result is a position in the order of play, not a seat: if seats 2, 3, 0 and 1 played and
    // the index is 1, seat 3 won.
    const int winner = rules::winningIndexOf(game.trick.size(), game.troef, [&](std::size_t i) {
        // The position can be dereferenced because onPlay only accepts cards from a hand, and
        // onDealCard only puts cards with a position there.
        const CardIdentity& c = cards[static_cast<std::size_t>(*cardPosition(game.trick[i].second))];
        return rules::SuitValue{c.soort, c.value};
    });
    const int seat = game.trick[static_cast<std::size_t>(winner)].first;
    ++game.tricks[static_cast<std::size_t>(game.side[static_cast<std::size_t>(seat)])];
    ++counts_.tricks;
    game.winner = seat;
    game.trick.clear();
    // A game is over after its full number of tricks, or sooner when checkSoloEnMiserie returns
    // false for the tricks so far.
    game.over = game.tricks[0] + game.tricks[1] == rules::TRICKS_PER_GAME ||
                !rules::checkSoloEnMiserie(game.mode, game.tricks[0], game.tricks[1]);
}

// Drops the round without a score row and expects a new deal request. The hands are left for the
// next deal's first card to clear.
void TranscriptCheck::onGathered(double t)
{
    Party& p = *party_;
    p.due.gather();
    p.game.reset();
    p.turn.reset();
    p.dealing.clear();
    // Cards gathered on an order to deal again are dealt after a pause; those of a round that
    // everybody passed, at once.
    const double since = p.redealAt.value_or(t);
    const double ms = p.redealAt ? T::HERVERDEEL_DEAL_REQUEST_MS : 0;
    // After an order to deal again the pause counts from the order, at the speed of that moment:
    // ordered at 1000 and gathered at 1400, it runs from 1000.
    p.due.replace(exact(DueKind::DealRequest, -1, since, p.speeds.at(since), ms,
                        p.redealAt ? QStringLiteral("the deal request after the order to deal again")
                                   : QStringLiteral("the deal request after everybody passed")));
    // Without this, a later round that everybody passed would be timed from the old order.
    p.redealAt.reset();
}

} // namespace tarvel::sim
