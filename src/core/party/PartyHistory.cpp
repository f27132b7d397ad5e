/*
 * Keeps the games and party totals in two bounded queues and turns them into lines of words and
 * back. Each line opens with a keyword that tells its sort, and its words are split by single
 * spaces, so a party name or mode must not hold a space. Both add and read trim from the front,
 * which drops the oldest entries first.
 */
#include "party/PartyHistory.h"

#include <QList>

#include <algorithm>

namespace tarvel {

namespace {
const QByteArray GAME = "spel";
const QByteArray PARTY = "partij";
// Keyword, party, game number, mode, declarers and result make six words, and the four changes
// bring it to ten. It must change along with gameLine.
constexpr qsizetype GAME_WORDS = 10;
constexpr qsizetype PARTY_WORDS = 4;

QByteArray gameLine(const GameRecord& g)
{
    QByteArray declarers;
    // One character for each seat: seat 1 alone gives 0100.
    for (const bool d : g.declarer)
        declarers += d ? '1' : '0';
    QByteArray line = GAME + ' ' + g.party.toUtf8() + ' ' + QByteArray::number(g.game) + ' ' +
                      g.mode.toUtf8() + ' ' + declarers + ' ' + (g.made ? '1' : '0');
    for (const int c : g.change)
        line += ' ' + QByteArray::number(c);
    return line + '\n';
}

bool readGame(const QList<QByteArray>& w, GameRecord& g)
{
    // The word count is tested first, so the later tests may index the words. Four marks are
    // required because the loop below reads one for each seat.
    if (w.size() != GAME_WORDS || w[4].size() != 4 || (w[5] != "0" && w[5] != "1"))
        return false;
    bool ok = false;
    g.party = QString::fromUtf8(w[1]);
    g.game = w[2].toInt(&ok);
    g.mode = QString::fromUtf8(w[3]);
    // ok carries over from the number before it, and the first bad word ends both loops. The
    // record may then be half filled, and the caller has to drop it.
    for (std::size_t seat = 0; ok && seat < g.declarer.size(); ++seat) {
        const char mark = w[4].at(static_cast<qsizetype>(seat));
        ok = mark == '0' || mark == '1';
        g.declarer[seat] = mark == '1';
    }
    g.made = w[5] == "1";
    for (std::size_t seat = 0; ok && seat < g.change.size(); ++seat)
        g.change[seat] = w[static_cast<qsizetype>(6 + seat)].toInt(&ok);
    return ok;
}

bool readParty(const QList<QByteArray>& w, PartyRecord& p)
{
    bool games = false;
    bool total = false;
    // value() gives an empty word past the end, so a short line can be read without harm and is
    // turned down at the return.
    p.party = QString::fromUtf8(w.value(1));
    p.games = w.value(2).toInt(&games);
    p.total = w.value(3).toInt(&total);
    return w.size() == PARTY_WORDS && games && total;
}
} // namespace

std::optional<std::size_t> PartyHistory::indexOf(const QString& party) const
{
    const auto it = std::find_if(parties_.begin(), parties_.end(),
                                 [&party](const PartyRecord& p) { return p.party == party; });
    if (it == parties_.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - parties_.begin());
}

void PartyHistory::add(const GameRecord& game, int humanTotal)
{
    games_.push_back(game);
    if (games_.size() > MAX_GAMES)
        games_.pop_front();
    const std::optional<std::size_t> index = indexOf(game.party);
    // A known party is updated where it stands and does not move to the back.
    PartyRecord& party = index ? parties_[*index] : parties_.emplace_back(PartyRecord{game.party, 0, 0});
    // The game's own number replaces the count, so adding the same game twice does not raise it.
    party.games = game.game;
    party.total = humanTotal;
    // The queue grows only when a party was appended, so the entry removed is never the one just
    // written.
    if (parties_.size() > MAX_PARTIES)
        parties_.pop_front();
}

int PartyHistory::gamesOf(const QString& party) const
{
    const std::optional<std::size_t> index = indexOf(party);
    // A party that was trimmed away also gives 0.
    return index ? parties_[*index].games : 0;
}

QByteArray PartyHistory::text() const
{
    QByteArray text;
    for (const PartyRecord& p : parties_)
        text += PARTY + ' ' + p.party.toUtf8() + ' ' + QByteArray::number(p.games) + ' ' +
                QByteArray::number(p.total) + '\n';
    for (const GameRecord& g : games_)
        text += gameLine(g);
    return text;
}

PartyHistory PartyHistory::read(const QByteArray& text)
{
    PartyHistory history;
    // The last newline leaves an empty piece at the end, which matches neither keyword and is
    // skipped.
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        GameRecord game;
        PartyRecord party;
        if (words.first() == GAME && readGame(words, game))
            history.games_.push_back(game);
        else if (words.first() == PARTY && readParty(words, party))
            history.parties_.push_back(party);
    }
    // A text with too many lines keeps its last ones, which are the newest.
    while (history.games_.size() > MAX_GAMES)
        history.games_.pop_front();
    while (history.parties_.size() > MAX_PARTIES)
        history.parties_.pop_front();
    return history;
}

} // namespace tarvel
