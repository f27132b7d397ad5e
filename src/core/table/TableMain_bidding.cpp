// The table master's side of the bidding: each question and answer, the bidding popup for the
// human, the green square on the seat asked, and the new game the round announces.
#include "table/TableMain.h"

#include "ViewConstants.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/LogPhrases.h"
#include "rules/TableLayout.h"
#include "ui/PopUpManager.h"
#include "ui/PopupQuestion.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
using V = ViewConstants;
const QString NUL = QStringLiteral("0");
} // namespace

// Handles the question to any seat: it moves the green square and records the bidding so far. Only
// when the human is asked, and a round is running, does it go on to schedule the popup.
void TableMain::msgVraagGaJeErvoorListener(const RoomMessage& message)
{
    if (lblSlagenTeam1_)
        lblSlagenTeam1_->text = NUL;
    if (lblSlagenTeam2_)
        lblSlagenTeam2_->text = NUL;
    const QString asked = message.data.var(1).text();
    zetGroenVierkant(asked);
    const QString mode = message.data.var(2).text();
    // FALSE means the question carries no mode, so the highest mode known stays in place. The
    // popup still receives the value as it came.
    if (mode != V::FALSE)
        hoogsteModeGeboden_ = mode;
    hoogsteAantalTroevenGeboden_ = message.data.var(3).text();
    troefLaatsteKaart_ = message.data.var(4).text();
    troefSoortGeboden_ = message.data.var(5).text();
    if (vc_.SELF == nullptr || asked != vc_.SELF->getClientID() || !rondvraag_)
        return;
    // The popup belongs to this round: a round that ends first (a redeal) takes it along.
    const std::uint64_t ronde = rondeNummer_;
    // Copied for the delayed call, because a later message may overwrite the members before the
    // timer fires.
    const QString aantal = hoogsteAantalTroevenGeboden_, laatste = troefLaatsteKaart_,
                  soort = troefSoortGeboden_;
    // A question still waiting is replaced, so at most one popup is pending.
    cancelTimer(vraagTimer_);
    vraagTimer_ = later(V::QUESTION_TIMEOUT, [this, ronde, mode, aantal, laatste, soort] {
        // The timer has fired, so its identifier is cleared before anything can try to cancel it.
        vraagTimer_ = 0;
        // Both tests are needed: a new round may already have replaced the old one. If the
        // question was captured in round 4 and the number is now 5, nothing opens.
        if (rondvraag_ && ronde == rondeNummer_)
            popUpQuestionStartVraag(mode, aantal, laatste, soort);
    });
}

void TableMain::popUpQuestionStartVraag(const QString& mode, const QString& aantal,
                                        const QString& laatsteKaart, const QString& soortGeboden)
{
    if (!popupManager_)
        return;
    // The manager owns the popup and the member only watches it: a QPointer turns null once the
    // popup is deleted.
    popUpQuestion_ = popupManager_->addPopUp(std::make_unique<PopupQuestion>(vc_, *popupManager_, *this));
    popUpQuestion_->msgVraagGaJeErvoorListener(mode, aantal, laatsteKaart, soortGeboden);
}

// The places differ from those in the question: here 1 is the answer, 2 the number of trumps, 4
// the suit and 5 the seat that answered.
void TableMain::msgAntwoordGaJeErvoorListener2(const RoomMessage& message)
{
    const QString antwoord = message.data.var(1).text();
    troefSoortGeboden_ = message.data.var(4).text();
    hoogsteAantalTroevenGeboden_ = message.data.var(2).text();
    // Counted before the seat is looked up, so an accepting answer from an unknown seat still
    // counts but prints no line. The agents read this total through their context.
    if (antwoord == V::TRUE)
        ++iAantalErvoorgaanGeboden_;
    const Player* seat = getClientPlayer(message.data.var(5).text());
    if (seat == nullptr)
        return;
    // Some answers may yield no line at all, and then nothing is printed.
    if (const auto line = rules::antwoordRegel(naamVan(seat), antwoord, message.data.var(2).text(),
                                               message.data.var(3).text(), message.data.var(4).text()))
        print(*line);
}

// Turns the outcome of the bidding into a game. Place 1 holds the mode, 2 the trump, 3 to 6 the
// side of seats 0 to 3, 7 the starting seat for Troel and 8 the number of trumps.
void TableMain::msgNewGameListener(const RoomMessage& message)
{
    if (!party_)
        return;
    trackGame(V::TRACKCODE_EVENT_GAME_START);
    for (scene::Node* label : {lblSlagenTeam1_.get(), lblSlagenTeam2_.get()})
        if (label)
            label->text = NUL;
    party_->laatsteSlag = nullptr;
    hoogsteAantalTroevenGeboden_ = message.data.var(8).text();
    hoogsteModeGeboden_ = message.data.var(1).text();
    // Also cancels a question still waiting, so no bidding popup opens over the new game.
    dropRondvraag();

    const int troef = message.data.var(2).toInt();
    Game* game = party_->newGame(hoogsteModeGeboden_, troef);
    game->setTroef(troef);
    // A missing value becomes -1 and fails the range test, which leaves the current player as the
    // game already had it.
    const int troelStart = message.data.var(7).toInt(-1);
    if (hoogsteModeGeboden_ == V::MODE_Troel && troelStart >= 0 && troelStart < SEAT_COUNT)
        game->setCurrentPlayerI(troelStart);
    // A 0 puts the seat in team1, anything else in team2, and a missing value counts as 1. With 0,
    // 1, 0, 1 in places 3 to 6, seats 0 and 2 form team1 against seats 1 and 3.
    Team team1, team2;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        Player* player = seats()[static_cast<std::size_t>(seat)];
        (message.data.var(3 + seat).toInt(1) == 0 ? team1 : team2).players.push_back(player);
    }
    // Printing and showing the cards come before the teams are handed over, since the move below
    // leaves team1 and team2 without their players.
    printNieuwSpel(*game, team1, team2);
    if (hoogsteModeGeboden_ == V::MODE_OPEN_MISERIE && !team1.players.empty())
        toonOpenMiserie(*team1.players.front());
    newRoundNaTeamsVerdeeld(std::move(team1), std::move(team2));
}

void TableMain::printNieuwSpel(const Game& game, const Team& team1, const Team& team2)
{
    QStringList verklaarders, tegenspelers;
    for (const Player* p : team1.players)
        verklaarders << naamVan(p);
    for (const Player* p : team2.players)
        tegenspelers << naamVan(p);
    print(rules::nieuwSpelRegel(game.mode, game.troef(), verklaarders, tegenspelers));
}

void TableMain::toonOpenMiserie(Player& declarer)
{
    print(rules::openMiserieKaartenRegel(naamVan(&declarer)));
    for (C_card* card : declarer.cards) {
        print(card->naam);
        card->omDraaienNaarVoorkant(true);
    }
}

// Takes the teams by value so they can be moved into the game. team1 must go in first, as its
// place in the list is what tells the sides apart, and both are in before the round starts.
void TableMain::newRoundNaTeamsVerdeeld(Team team1, Team team2)
{
    Game* game = party_ ? party_->currentGame() : nullptr;
    if (game == nullptr)
        return;
    game->teams.push_back(std::move(team1));
    game->teams.push_back(std::move(team2));
    game->newRound();
}

// Ends the round at once but frees it later. Moving it out leaves rondvraag_ null, so the checks
// elsewhere see straight away that no round is running.
void TableMain::dropRondvraag()
{
    cancelTimer(vraagTimer_);
    if (!rondvraag_)
        return;
    rondvraag_->destroy();
    // The round may be the one whose answer listener is running right now: it goes later.
    afgelopenRondes_.push_back(std::move(rondvraag_));
    // One pending timer clears the whole list, so a second round dropped before it fires needs no
    // timer of its own.
    if (!vc_.scheduler->isActive(dropRondesTimer_))
        dropRondesTimer_ = later(0, [this] { afgelopenRondes_.clear(); });
}

// The identifier is recorded even when it matches no seat; the square then stays where it was.
void TableMain::zetGroenVierkant(const QString& sPlayerID)
{
    vc_.playerIDGroeneVierkant = sPlayerID;
    plaatsGroenVierkant(getClientPlayer(sPlayerID));
}

void TableMain::zetGroenVierkantOp(const Player& seat)
{
    // With four different identifiers a seat's own identifier names that seat and no other;
    // otherwise the look-up decides, as for an identifier from a message.
    if (!party_ || !party_->seatIDsDiffer) {
        zetGroenVierkant(seat.clientID());
        return;
    }
    // Recorded here too, so both ways of placing the square leave the same state behind.
    vc_.playerIDGroeneVierkant = seat.clientID();
    plaatsGroenVierkant(&seat);
}

void TableMain::plaatsGroenVierkant(const Player* seat)
{
    if (seat == nullptr || !selectievierkant_)
        return;
    // Put on top again at each move, as cards may have been laid over it since.
    onTop(selectievierkant_.get());
    selectievierkant_->alpha = rules::GROEN_VIERKANT_ALPHA;
    selectievierkant_->touchable = false;
    const rules::LayoutPoint p = rules::groenVierkantPoint({seat->position.x, seat->position.y});
    selectievierkant_->setPosition(p.x, p.y);
}

} // namespace tarvel
