// Reads a table's transcript, the JSON Lines that tarvel-sim and the game write, and stops at
// the first line that breaks a promise of the table: lines out of time order, a deal that is
// not 52 different cards, 13 to a seat, a card played out of turn or from another hand, a
// trick's lead that is not its winner's, a score row that is not the contract's points at the
// moment of the last card, and every delay of the table and the computer players at the speed
// it was started at: the first deal request, the computers' answers, deal requests and cards,
// the human's bidding popup, the pause after a game.
#pragma once

#include "TranscriptDue.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace tarvel::sim {

struct TranscriptCounts {
    std::uint64_t parties = 0;
    std::uint64_t deals = 0;
    std::uint64_t games = 0;
    std::uint64_t tricks = 0;
    std::uint64_t speedChanges = 0;
};

class TranscriptCheck {
public:
    // One line, without its newline. False from the first broken promise on.
    bool addLine(QByteArrayView line);
    // After the last line: nothing may be overdue.
    bool finish();
    bool ok() const { return failure_.isEmpty(); }
    // Empty while every line kept the promises; else the line's number and what it broke.
    const QString& failure() const { return failure_; }
    const TranscriptCounts& counts() const { return counts_; }

    // Every line of a whole transcript; empty when it is sound.
    static QString check(const QByteArray& transcript, TranscriptCounts* counts = nullptr);

private:
    // The game between its contract and its score row.
    struct Game {
        QString mode;
        int troef = 0;
        int bid = 0;
        std::array<int, 4> side{};
        std::array<int, 2> tricks{};
        // The current trick: seat and card, in the order played.
        std::vector<std::pair<int, QString>> trick;
        // The seat that won the last trick, until it is told to lead the next.
        std::optional<int> winner;
        double lastCardAt = 0;
        bool over = false;
    };
    // One party: what a start line begins afresh.
    struct Party {
        double lastT = 0;
        QStringList clients;
        SpeedHistory speeds;
        DueList due;
        // The deal under way, and the hands as dealt and still held.
        std::vector<QString> dealing;
        double dealStart = 0;
        std::array<std::set<QString>, 4> hands;
        bool dealAsked = false;
        std::optional<Game> game;
        std::optional<int> turn;
        std::array<int, 4> totals{};
        // The latest order to deal again, whose gathering is on its way.
        std::optional<double> redealAt;
    };

    bool fail(const QString& why);
    bool onStart(const QJsonObject& line, double t);
    bool onSpeed(const QJsonObject& line, double t);
    bool onScore(const QJsonObject& line, double t);
    bool onMessage(const QJsonObject& line, double t);
    bool onDealRequest(int seat, double t);
    bool onDealCard(const QJsonObject& line, double t);
    bool onDealt(double t);
    bool onQuestion(int seat, double t);
    bool onAnswer(int seat, double t);
    bool onNewGame(const QJsonObject& line);
    bool onNextPlayer(int seat, double t);
    bool onPlay(int seat, const QString& card, double t);
    // The trick is complete: its winner, the sides' tricks and whether the game is over.
    void settleTrick();
    void onGathered(double t);
    // The seat of a client identifier, or -1.
    int seatOf(const QString& client) const;
    static bool isComputer(int seat) { return seat > 0; }
    // What was due by now and did not come.
    bool checkOverdue(double t);

    QString failure_;
    std::uint64_t lineNumber_ = 0;
    TranscriptCounts counts_;
    std::optional<Party> party_;
};

} // namespace tarvel::sim
