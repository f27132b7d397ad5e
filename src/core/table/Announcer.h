// What a reader of the screen is told as the game goes on: whose turn it is, each card played,
// every line of the message log (the bids, each trick's winner, each game's result, the
// referee's remarks) and the standings after each game. All that happens at one moment of the
// clock is one announcement, so a reader that reads only the latest misses nothing of it.
#pragma once

#include <QObject>
#include <QString>

namespace tarvel {

class TableMain;
class TabBerichten;
class TabScore;
struct RoomMessage;

class Announcer : public QObject {
    Q_OBJECT
    // The latest announcement.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    static inline const QString U_AAN_ZET = QStringLiteral("U bent aan zet.");

    explicit Announcer(TableMain& table, QObject* parent = nullptr);
    ~Announcer() override;

    QString text() const { return text_; }

    static QString aanZetZin(const QString& naam);
    // "U speelt" for the human's own card.
    static QString speeltZin(const QString& naam, bool zelf, const QString& kaart);

signals:
    void textChanged();

private:
    // The log and the score sheet come with the game screen's controls.
    void follow(const TabBerichten& log, const TabScore& score);
    void announce(const QString& line);
    void startMomentIfNew();
    void publish();
    void msgNextPlayer(const RoomMessage& message);
    void msgPlayCard(const RoomMessage& message);
    void standings();

    TableMain& table_;
    QString text_;
    // The clock's moment of the latest announcement, what happened in it and whose turn it ends on.
    double moment_ = -1;
    QString sentences_;
    QString turn_;
};

} // namespace tarvel
