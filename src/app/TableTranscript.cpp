/*
 * Feeds one table's events through a recorder into its transcript file. The constructor attaches
 * the recorder to the table, and each line the recorder gives back goes to the file object. For a
 * resumed party, the recorder's start line comes first, then a snapshot gathered here and written
 * to the file directly. When another table takes over, takeFile passes the file on, and file_ is
 * null from then on.
 */
#include "TableTranscript.h"

#include "table/PartyRecorder.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "ui/TabBerichten.h"
#include "union/Room.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvel {

TableTranscript::TableTranscript(TableContext& context, std::unique_ptr<TranscriptFile> file,
                                 std::uint64_t seed)
    : context_(context), file_(std::move(file))
{
    // The callback holds the address of the file object itself, not of file_, so it stays valid
    // when takeFile moves the unique_ptr on.
    TranscriptFile* sink = file_.get();
    recorder_ = std::make_unique<PartyRecorder>(context_.table(), context_.scheduler(), seed,
                                                [sink](const QByteArray& line) { sink->write(line); });
    recorder_->attach();
}

// The table must still exist here, since the recorder detaches from it. After takeFile this is a
// second detach.
TableTranscript::~TableTranscript()
{
    recorder_->detach();
}

void TableTranscript::writeResumed()
{
    recorder_->writeStart();
    TableMain& table = context_.table();
    QJsonArray hands;
    // Without a party the array stays empty; with one, a player without cards still adds an empty
    // array, so positions follow the order of the players.
    if (const Party* party = table.party())
        for (const Player* seat : party->players) {
            QJsonArray hand;
            for (const C_card* card : seat->cards)
                hand.append(card->naam);
            hands.append(hand);
        }
    const Game* game = table.party() != nullptr ? table.party()->currentGame() : nullptr;
    // Without a game, or once it is closed, nobody has the turn and an empty string is written.
    const Player* turn = game != nullptr && !game->gameAfgesloten ? game->currentPlayer() : nullptr;
    QJsonArray score;
    for (const PointsObject& row : table.score())
        score.append(QJsonArray{row.speler1, row.speler2, row.speler3, row.speler4});
    // Where each card of the human's hand lies: its place in the row.
    const ViewConstants& vc = context_.vc();
    QJsonObject places;
    // With a row starting at 100 and a spacing of 30, a card at x 160 gets place 2; rounding
    // absorbs small deviations.
    if (const Player* self = table.getSelf())
        for (const C_card* card : self->cards)
            places.insert(card->naam, qRound((card->startPos.x - vc.CARD_POS_SELF) / vc.CARD_SPATIEERING));
    QJsonArray log;
    if (const TabBerichten* berichten = table.textScreen())
        for (const TextObject& line : berichten->berichtenList())
            log.append(line.text);
    const QJsonObject resumed{{QStringLiteral("type"), QStringLiteral("resumed")},
                              {QStringLiteral("t"), context_.scheduler().now()},
                              {QStringLiteral("messages"), static_cast<qint64>(table.room()->deliveries())},
                              {QStringLiteral("hands"), hands},
                              {QStringLiteral("slots"), places},
                              {QStringLiteral("turn"), turn != nullptr ? turn->clientID() : QString()},
                              {QStringLiteral("score"), score},
                              {QStringLiteral("log"), log}};
    file_->write(QJsonDocument(resumed).toJson(QJsonDocument::Compact) + '\n');
    recorder_->attach();
}

// Detaching comes first, so that this recorder is cut off before the next owner writes to the same
// file.
std::unique_ptr<TranscriptFile> TableTranscript::takeFile()
{
    recorder_->detach();
    context_.table().room()->setMessageObserver({});
    return std::move(file_);
}

void TableTranscript::onPanelsBuilt()
{
    recorder_->attach();
}

} // namespace tarvel
