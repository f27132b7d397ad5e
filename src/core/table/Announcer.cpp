#include "table/Announcer.h"

#include "base/ViewConstants.h"
#include "records/Player.h"
#include "table/TableMain.h"
#include "ui/GameTabs.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "union/Room.h"

#include <QStringList>

namespace tarvel {

namespace {
using V = ViewConstants;
} // namespace

Announcer::Announcer(TableMain& table, QObject* parent) : QObject(parent), table_(table)
{
    Room* room = table_.room();
    room->addEventListener(V::MSG_NEXT_PLAYER, this, [this](const RoomMessage& m) { msgNextPlayer(m); });
    room->addEventListener(V::MSG_PLAY_CARD, this, [this](const RoomMessage& m) { msgPlayCard(m); });
    GameTabs& tabs = table_.screen().tabs();
    if (tabs.berichten() != nullptr)
        follow(*tabs.berichten(), *tabs.score());
    else
        connect(&tabs, &GameTabs::panelsChanged, this,
                [this, &tabs] { follow(*tabs.berichten(), *tabs.score()); });
}

Announcer::~Announcer()
{
    Room* room = table_.room();
    room->removeEventListener(V::MSG_NEXT_PLAYER, this);
    room->removeEventListener(V::MSG_PLAY_CARD, this);
}

QString Announcer::aanZetZin(const QString& naam)
{
    return naam + QStringLiteral(" is aan zet.");
}

QString Announcer::speeltZin(const QString& naam, bool zelf, const QString& kaart)
{
    return (zelf ? QStringLiteral("U speelt ") : naam + QStringLiteral(" speelt ")) + kaart +
           QLatin1Char('.');
}

void Announcer::follow(const TabBerichten& log, const TabScore& score)
{
    connect(&log, &QAbstractItemModel::rowsInserted, this,
            [this, &log](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    announce(log.data(log.index(row), TabBerichten::TextRole).toString());
            });
    // The first row holds the names; every later one is a game's end.
    connect(&score, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int, int last) {
        if (last > 0)
            standings();
    });
}

void Announcer::msgNextPlayer(const RoomMessage& message)
{
    // Only the table's own word on the turn counts.
    if (message.data.var(2).text() != table_.selfID())
        return;
    const Player* seat = table_.getClientPlayer(message.data.var(1).text());
    if (seat == nullptr)
        return;
    startMomentIfNew();
    // Whose turn it is closes the moment's announcement, whatever else the moment brings.
    turn_ = seat == table_.getSelf() ? U_AAN_ZET : aanZetZin(table_.naamVan(seat));
    publish();
}

void Announcer::msgPlayCard(const RoomMessage& message)
{
    const Player* seat = table_.getClientPlayer(message.data.var(4).text());
    if (seat == nullptr)
        return;
    announce(speeltZin(table_.naamVan(seat), seat == table_.getSelf(), message.data.var(1).text()));
}

void Announcer::standings()
{
    QStringList seats;
    for (const Player* seat : table_.seats())
        seats << table_.naamVan(seat) + QLatin1Char(' ') + QString::number(seat->points);
    announce(QStringLiteral("Stand: ") + seats.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

void Announcer::announce(const QString& line)
{
    if (line.isEmpty())
        return;
    // A reader pauses between the sentences of one announcement only where one ends.
    const QChar last = line.back();
    const QString sentence = last == QLatin1Char('.') || last == QLatin1Char('!') ||
                                     last == QLatin1Char('?') || last == QLatin1Char(':')
                                 ? line
                                 : line + QLatin1Char('.');
    startMomentIfNew();
    sentences_ += (sentences_.isEmpty() ? QString() : QStringLiteral(" ")) + sentence;
    publish();
}

void Announcer::startMomentIfNew()
{
    const double now = table_.clock().now();
    if (now == moment_)
        return;
    moment_ = now;
    sentences_.clear();
    turn_.clear();
}

void Announcer::publish()
{
    text_ = sentences_.isEmpty() ? turn_
            : turn_.isEmpty()    ? sentences_
                                 : sentences_ + QLatin1Char(' ') + turn_;
    emit textChanged();
}

} // namespace tarvel
