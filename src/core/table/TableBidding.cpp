/*
 * Follows a bidding round through the messages of the room. The deal message clears part of the
 * bid state and, when the master sent it, creates the round; questions and answers then rewrite
 * parts of that state, and a question to the human opens a pop-up after a delay. The new-game
 * message ends the round, splits the seats into two teams and starts play. At most one round is
 * live at a time.
 */
#include "table/TableBidding.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/LogPhrases.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupQuestion.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
using V = ViewConstants;
}

TableBidding::TableBidding(TableMain& table, ViewConstants& vc) : table_(table), vc_(vc) {}

TableBidding::~TableBidding() = default;

void TableBidding::kaartenVerdeeld(const RoomMessage& message, const QString& laatsteNaam)
{
    bid_.iAantalErvoorgaanGeboden = 0;
    bid_.hoogsteModeGeboden.clear();
    const Player* sender = table_.getClientPlayer(message.data.var(2).text());
    Party* party = table_.party();
    // A round still alive blocks a second one, so dropRondvraag has to run between two deals. The
    // counter goes up with each round started, which lets a delayed pop-up recognise that its
    // round is over.
    if (sender != nullptr && sender->role() == V::ATT_ROLE_MASTER && !rondvraag_ && party != nullptr) {
        ++rondeNummer_;
        rondvraag_ = std::make_unique<RondVraag>(*party, *table_.room(), *table_.deck(), table_, laatsteNaam);
        rondvraag_->start();
    }
}

void TableBidding::msgVraagGaJeErvoorListener(const RoomMessage& message)
{
    table_.screen().clearTrickCounters();
    const QString asked = message.data.var(1).text();
    table_.zetGroenVierkant(asked);
    const QString mode = message.data.var(2).text();
    // FALSE carries no bid, so an earlier highest mode stays; the other three fields are
    // overwritten regardless.
    if (mode != V::FALSE)
        bid_.hoogsteModeGeboden = mode;
    bid_.hoogsteAantalTroevenGeboden = message.data.var(3).text();
    bid_.troefLaatsteKaart = message.data.var(4).text();
    bid_.troefSoortGeboden = message.data.var(5).text();
    // Beyond this point only the human's own question matters, and only while a round runs here.
    if (vc_.SELF == nullptr || asked != vc_.SELF->getClientID() || !rondvraag_)
        return;
    // The popup belongs to this round: a round that ends first (a redeal) takes it along.
    const std::uint64_t ronde = rondeNummer_;
    // Copied now, since a later message may change bid_ before the timer fires.
    const QString aantal = bid_.hoogsteAantalTroevenGeboden, laatste = bid_.troefLaatsteKaart,
                  soort = bid_.troefSoortGeboden;
    table_.cancelTimer(vraagTimer_);
    vraagTimer_ = table_.later(V::QUESTION_TIMEOUT, [this, ronde, mode, aantal, laatste, soort] {
        vraagTimer_ = 0;
        if (rondvraag_ && ronde == rondeNummer_)
            popUpQuestionStartVraag(mode, aantal, laatste, soort);
    });
}

void TableBidding::popUpQuestionStartVraag(const QString& mode, const QString& aantal,
                                           const QString& laatsteKaart, const QString& soortGeboden)
{
    PopUpManager* popups = table_.popupManager();
    if (popups == nullptr)
        return;
    popUpQuestion_ = popups->addPopUp(std::make_unique<PopupQuestion>(vc_, *popups, table_));
    popUpQuestion_->msgVraagGaJeErvoorListener(mode, aantal, laatsteKaart, soortGeboden);
}

void TableBidding::msgAntwoordGaJeErvoorListener2(const RoomMessage& message)
{
    const QString antwoord = message.data.var(1).text();
    bid_.troefSoortGeboden = message.data.var(4).text();
    bid_.hoogsteAantalTroevenGeboden = message.data.var(2).text();
    // Counted before the seat look-up, so a TRUE from an unknown identifier still raises the
    // number and merely goes unlogged.
    if (antwoord == V::TRUE)
        ++bid_.iAantalErvoorgaanGeboden;
    const Player* seat = table_.getClientPlayer(message.data.var(5).text());
    if (seat == nullptr)
        return;
    if (const auto line = rules::antwoordRegel(table_.naamVan(seat), antwoord, message.data.var(2).text(),
                                               message.data.var(3).text(), message.data.var(4).text()))
        table_.print(*line);
}

void TableBidding::msgNewGameListener(const RoomMessage& message)
{
    Party* party = table_.party();
    if (party == nullptr)
        return;
    table_.trackGame(V::TRACKCODE_EVENT_GAME_START);
    table_.screen().clearTrickCounters();
    party->laatsteSlag = nullptr;
    bid_.hoogsteAantalTroevenGeboden = message.data.var(8).text();
    bid_.hoogsteModeGeboden = message.data.var(1).text();
    // Cancels the question timer along with the round, so a pending question opens no pop-up over
    // the new game.
    dropRondvraag();

    const QString& mode = bid_.hoogsteModeGeboden;
    const int troef = message.data.var(2).toInt();
    Game* game = party->newGame(mode, troef);
    game->setTroef(troef);
    const int troelStart = message.data.var(7).toInt(-1);
    // A start seat outside the seats, such as the default -1, leaves the game's own starting
    // player in place.
    if (mode == V::MODE_Troel && troelStart >= 0 && troelStart < SEAT_COUNT)
        game->setCurrentPlayerI(troelStart);
    Team team1, team2;
    const auto seats = table_.seats();
    // Variables 3 to 6 hold the side of seats 0 to 3: 0, 1, 0, 1 puts seats 0 and 2 in team1 and
    // seats 1 and 3 in team2. The default of 1 means team2.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        (message.data.var(3 + seat).toInt(1) == 0 ? team1 : team2)
            .players.push_back(seats[static_cast<std::size_t>(seat)]);
    printNieuwSpel(*game, team1, team2);
    if (mode == V::MODE_OPEN_MISERIE && !team1.players.empty())
        showOpenMiserieHand(*team1.players.front());
    newRoundNaTeamsVerdeeld(std::move(team1), std::move(team2));
}

void TableBidding::printNieuwSpel(const Game& game, const Team& team1, const Team& team2)
{
    QStringList verklaarders, tegenspelers;
    for (const Player* p : team1.players)
        verklaarders << table_.naamVan(p);
    for (const Player* p : team2.players)
        tegenspelers << table_.naamVan(p);
    table_.print(rules::nieuwSpelRegel(game.mode, game.troef(), verklaarders, tegenspelers));
}

void TableBidding::showOpenMiserieHand(Player& declarer)
{
    table_.print(rules::openMiserieKaartenRegel(table_.naamVan(&declarer)));
    for (C_card* card : declarer.cards) {
        table_.print(card->naam);
        card->omDraaienNaarVoorkant(true);
    }
}

void TableBidding::newRoundNaTeamsVerdeeld(Team team1, Team team2)
{
    Party* party = table_.party();
    Game* game = party != nullptr ? party->currentGame() : nullptr;
    if (game == nullptr)
        return;
    // The declarers go in first and the opponents second, before the first round is made.
    game->teams.push_back(std::move(team1));
    game->teams.push_back(std::move(team2));
    game->newRound();
}

void TableBidding::dropRondvraag()
{
    // Runs even without a round; an id of 0 makes it do nothing.
    table_.cancelTimer(vraagTimer_);
    if (!rondvraag_)
        return;
    rondvraag_->destroy();
    // The round may be the one whose answer listener is running right now: it goes later.
    afgelopenRondes_.push_back(std::move(rondvraag_));
    // One timer empties the whole list, so rounds dropped while it is pending need none of their
    // own.
    if (!vc_.scheduler->isActive(dropRondesTimer_))
        dropRondesTimer_ = table_.later(0, [this] { afgelopenRondes_.clear(); });
}

} // namespace tarvel
