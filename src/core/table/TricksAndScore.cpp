/*
 * Takes each played card from the room message to the table, closes the trick at the fourth card
 * and books the score when the game is over. A card runs through msgPlayCardListener and
 * placePlayedCard; a full trick goes on to resolveTrick, which lays it on the winner's pile and
 * then starts a new round or ends the game. The numbers of tricks are not kept apart but read from
 * the slagen of each team, so a trick must be on its pile before anything counts it. Team index 0
 * is the declaring side in the scoring. The last trick can be looked at in a popup, which borrows
 * the cards and sends them back to the startPos they were given on the pile.
 */
#include "table/TricksAndScore.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "platform/Tweener.h"
#include "platform/WallClock.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/LogPhrases.h"
#include "rules/NumberTexts.h"
#include "rules/Scoring.h"
#include "rules/TableLayout.h"
#include "rules/TrickRules.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupLaatsteSlag.h"
#include "ui/TabScore.h"
#include "union/Room.h"

#include <algorithm>
#include <array>

namespace tarvel {

namespace {
using V = ViewConstants;
using T = TableTimings;
constexpr std::size_t CARDS_PER_TRICK = 4;
// A card's place in the deck fits a byte: a trick's four places fit one word.
constexpr std::uint32_t BITS_PER_PLACE = 8;
// Eight bits give 255 as the mark for an empty place.
constexpr std::uint32_t NO_PLACE = (1U << BITS_PER_PLACE) - 1;
// Every deck place must stay below 255, or a real card would read as empty, and four places of 8
// bits fill the 32-bit word exactly.
static_assert(DECK_SIZE < static_cast<int>(NO_PLACE) && CARDS_PER_TRICK * BITS_PER_PLACE <= 32);

// A team that the game does not have counts as zero tricks, so callers need not check the number
// of teams.
int tricksOf(const Game& game, std::size_t team)
{
    return team < game.teams.size() ? static_cast<int>(game.teams[team].slagen.size()) : 0;
}

} // namespace

TricksAndScore::TricksAndScore(TableMain& table, ViewConstants& vc) : table_(table), vc_(vc) {}

// Finds the card by the name in the message, puts it on the table and moves it from its owner's
// hand into the current trick. The first three cards pass the turn on; the fourth resolves the
// trick instead, because the next to lead is then the winner.
void TricksAndScore::msgPlayCardListener(const RoomMessage& message)
{
    Party* party = table_.party();
    Game* game = party != nullptr ? party->currentGame() : nullptr;
    // A card still on its way when the game was closed (a redeal) changes nothing.
    if (game == nullptr || game->gameAfgesloten || game->currentRound() == nullptr)
        return;
    QString made;
    C_card* card = table_.getClientCard(message.data.var(1).textIn(made));
    // placePlayedCard sets opTafel, so the same message arriving twice changes nothing the second
    // time.
    if (card == nullptr || card->opTafel || card->inSlag)
        return;
    placePlayedCard(card, message);
    Round& trick = *game->currentRound();
    trick.cards.push_back(card);
    // Only the hand loses the card. card->owner stays as it is, because resolveTrick needs it to
    // tell who won.
    if (Player* owner = card->owner) {
        auto& hand = owner->cards;
        hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
    }
    if (trick.cards.size() < CARDS_PER_TRICK) {
        game->nextPlayer();
        return;
    }
    resolveTrick(*game);
}

// Turns the card, marks it as on the table and flies it to the place given in the message. That
// place is converted for the width of this table and counted from the table's corner: a converted
// point of 40, 20 with the table at 300, 100 ends at 340, 120. Without a table the width and the
// corner are zero.
void TricksAndScore::placePlayedCard(C_card* card, const RoomMessage& message)
{
    card->omDraaienNaarVoorkant(true);
    card->opTafel = true;
    table_.onTop(card);
    const Table* tafel = table_.tafel();
    const double tableWidth = tafel ? tafel->tableWidth() : 0;
    const scene::Point table = tafel ? tafel->position() : scene::Point{};
    const rules::LayoutPoint p =
        rules::verRekenKaartPos(message.data.var(2).number(), message.data.var(3).number(), tableWidth);
    table_.moveTo(card, table_.perSpeed(T::PLAY_FLIGHT_S), {table.x + p.x, table.y + p.y});
}

// Expects a trick of four cards. The winner's line is logged, the trick goes to its pile, and play
// goes on only if tricks remain and the game is not decided early.
void TricksAndScore::resolveTrick(Game& game)
{
    Round& trick = *game.currentRound();
    const int winnerIndex = rules::winningCardIndexOf(trick.cards, game.troef());
    C_card* winner = trick.cards[static_cast<std::size_t>(winnerIndex)];
    const int seat = winner->owner != nullptr ? winner->owner->i : -1;
    table_.print(winnerLines_.line(table_.naamVan(winner->owner), seat, winner->deckIndex, winner->naam));
    // Must come before checkSoloEnMiserie, which counts the tricks in slagen and would otherwise
    // miss this one.
    slagLeggen(winner, game);
    if (game.rounds.size() < static_cast<std::size_t>(rules::TRICKS_PER_GAME) && checkSoloEnMiserie()) {
        game.newRound();
        // The winner of a trick leads the next one; this follows newRound and so sets who plays
        // first in that round.
        if (winner->owner != nullptr)
            game.setCurrentPlayerI(winner->owner->i);
        return;
    }
    endOfGame(game);
}

// Gives the trick to the winner's team, sends its cards to that team's pile and returns the team's
// index from 0. A winner whose owner is in no team falls to index 0. The log counts teams from 1,
// hence the t + 1 further down.
int TricksAndScore::slagLeggen(C_card* winner, Game& game)
{
    int t = 0;
    for (std::size_t team = 0; team < game.teams.size(); ++team) {
        const auto& players = game.teams[team].players;
        if (std::find(players.begin(), players.end(), winner->owner) != players.end())
            t = static_cast<int>(team);
    }
    const rules::LayoutPoint pile = rules::pilePoint(t, vc_.tableStageWidth);
    Round* trick = game.currentRound();
    if (static_cast<std::size_t>(t) < game.teams.size())
        game.teams[static_cast<std::size_t>(t)].slagen.push_back(trick);
    table_.party()->laatsteSlag = trick;
    // The four cards turn face down at the same moment, so one timer turns them all. It keeps
    // two words itself: the gathering the trick belongs to and the cards by their place in the
    // deck, a byte each (a byte without a card stays NO_PLACE).
    std::uint32_t places = ~std::uint32_t{0};
    for (std::size_t i = 0; i < trick->cards.size() && i < CARDS_PER_TRICK; ++i) {
        C_card* card = trick->cards[i];
        // Kept on the card as well as used for the flight: laatsteSlagTerug sends the card back to
        // this point after the popup.
        card->startPos = {pile.x, pile.y};
        card->inSlag = true;
        table_.moveTo(card, table_.perSpeed(T::PILE_FLIGHT_S), card->startPos,
                      table_.perSpeed(T::PILE_DELAY_S));
        const auto shift = static_cast<std::uint32_t>(i) * BITS_PER_PLACE;
        // Clears this card's byte and fills in its place. Starting from all ones, a first card at
        // place 5 gives FFFFFF05 and a second at place 17 gives FFFF1105 in hexadecimal.
        places = (places & ~(NO_PLACE << shift)) | (card->deckIndex << shift);
    }
    const auto gathering = static_cast<std::uint32_t>(table_.dealing().epoch());
    // At speed 1 the cards turn after 2.5 seconds, half a second before they leave for the pile.
    // Both waits are divided by the speed, so this order holds at any setting.
    table_.later(table_.perSpeed(T::FACE_DOWN_MS), [this, places, gathering] {
        // After a new gathering the same cards may be in the next deal, so the old timer must
        // leave them alone. Both sides are cut to 32 bits, as the timer kept only that much of the
        // number.
        if (gathering != static_cast<std::uint32_t>(table_.dealing().epoch()))
            return;
        for (std::uint32_t shift = 0; shift < CARDS_PER_TRICK * BITS_PER_PLACE; shift += BITS_PER_PLACE) {
            const std::uint32_t place = (places >> shift) & NO_PLACE;
            if (place == NO_PLACE)
                continue;
            // The place is a deckIndex, so it is looked up in the fixed deck and not in
            // deck()->cards, whose order changes with the shuffling.
            C_card* slagKaart = table_.deck()->cardsOrig[place];
            if (slagKaart->inSlag)
                slagKaart->omDraaienNaarAchterkant();
        }
    });
    // Follows the push onto slagen, so the counters include this trick.
    setSlagenLabels(game);
    table_.print(rules::teamSlagRegel(t + 1));
    // Played cards are put on top of the screen one by one; this brings the trump symbol back
    // above them.
    if (scene::Node* troef = table_.troefSymbool())
        table_.onTop(troef);
    return t;
}

void TricksAndScore::setSlagenLabels(const Game& game)
{
    if (scene::Node* label = table_.lblSlagenTeam1())
        label->text = rules::numberText(tricksOf(game, 0));
    if (scene::Node* label = table_.lblSlagenTeam2())
        label->text = rules::numberText(tricksOf(game, 1));
}

// True means that play may go on. That is also the answer when there is no game, as there is then
// nothing to end early.
bool TricksAndScore::checkSoloEnMiserie() const
{
    const Party* party = table_.party();
    const Game* game = party != nullptr ? party->currentGame() : nullptr;
    if (game == nullptr)
        return true;
    return rules::checkSoloEnMiserie(game->mode, tricksOf(*game, 0), tricksOf(*game, 1));
}

// Each player of the team gets the full number; it is not divided among them. A team index outside
// the game is ignored.
void TricksAndScore::geefpuntenAanTeam(int team, int punten)
{
    Party* party = table_.party();
    Game* game = party != nullptr ? party->currentGame() : nullptr;
    if (game == nullptr || team < 0 || static_cast<std::size_t>(team) >= game->teams.size())
        return;
    for (Player* player : game->teams[static_cast<std::size_t>(team)].players)
        player->points += punten;
}

// Books the result in a fixed order: the points go to the players first, because both the score
// row and the result banner read the players' totals afterwards.
void TricksAndScore::endOfGame(Game& game)
{
    // toInt gives 0 when the text of the bid is empty or not a number.
    const rules::GameScore score =
        rules::scoreGame(game.mode, tricksOf(game, 0), table_.hoogsteAantalTroevenGeboden().toInt());
    table_.print(rules::teamSpelRegel(score.declaringWon ? 1 : 2));
    geefpuntenAanTeam(0, score.declaring);
    geefpuntenAanTeam(1, score.other);
    // From here on msgPlayCardListener ignores any card that still arrives for this game.
    game.gameAfgesloten = true;
    const auto seat = table_.seats();
    // Holds the running totals after this game, not the points won in it. Without a wall clock the
    // row carries a null QDateTime.
    PointsObject row{seat[0]->points, seat[1]->points, seat[2]->points, seat[3]->points,
                     vc_.wallClock != nullptr ? vc_.wallClock->now() : QDateTime()};
    if (TabScore* sheet = table_.scoreBord())
        sheet->addItem(row);
    score_.push_back(row);
    // Called after the row is in score_, so the hook finds the new result there.
    if (bookingHook_)
        bookingHook_();
    table_.screen().resultBanner().show(resultOf(game, score));
    // At speed 1 this wait is 4 seconds, just the 3 seconds of delay and 1 of flight that the last
    // trick needs to reach its pile.
    table_.dealing().nieuwSpellekeLater(table_.perSpeed(T::NIEUW_SPELLEKE_MS));
}

// Collects what the banner shows. It must run after the points are given, since totals come
// straight from the players. A seat counts as declaring when it is found in team 0; in a game
// without teams no seat does, and all of them get the other side's points.
rules::GameResult TricksAndScore::resultOf(const Game& game, const rules::GameScore& score) const
{
    rules::GameResult result;
    result.mode = game.mode;
    result.troef = game.troef();
    result.bid = table_.hoogsteAantalTroevenGeboden().toInt();
    result.tricks = tricksOf(game, 0);
    result.made = score.declaringWon;
    const auto seats = table_.seats();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Player* seat = seats[i];
        const bool declaring = !game.teams.empty() &&
                               std::find(game.teams[0].players.begin(), game.teams[0].players.end(), seat) !=
                                   game.teams[0].players.end();
        result.names[i] = table_.naamVan(seat);
        result.points[i] = declaring ? score.declaring : score.other;
        result.totals[i] = seat->points;
        if (declaring)
            result.declarers << result.names[i];
    }
    return result;
}

// Shows the last trick in a popup, but only while all its cards still lie on a pile: gathering
// resets inSlag, and from then on the request does nothing.
void TricksAndScore::laatsteSlagInzien()
{
    const Party* party = table_.party();
    const Round* slag = party != nullptr ? party->laatsteSlag : nullptr;
    PopUpManager* popups = table_.popupManager();
    if (slag == nullptr || slag->cards.empty() || popups == nullptr ||
        !std::all_of(slag->cards.begin(), slag->cards.end(), [](const C_card* c) { return c->inSlag; }))
        return;
    table_.trackGame(V::TRACKCODE_EVENT_LAATSTE_SLAG_BUTTON);
    auto view = std::make_unique<PopupLaatsteSlag>(vc_, *popups);
    view->setBackHandler([this] { laatsteSlagTerug(); });
    popupLaatsteSlag_ = popups->addPopUp(std::move(view));
    const rules::LaatsteSlagGeometry g =
        rules::laatsteSlagGeometry(vc_.tableStageWidth, vc_.tableStageHeight);
    // Copied from the round, so that laatsteSlagTerug knows exactly which cards were taken along.
    laatsteSlagKaarten_.assign(slag->cards.begin(), slag->cards.end());
    for (std::size_t i = 0; i < laatsteSlagKaarten_.size() && i < g.x.size(); ++i) {
        C_card* card = laatsteSlagKaarten_[i];
        // The flight to the pile may still be waiting or running, and it would pull the card away
        // from the popup.
        vc_.tweener->removeTweens(card);
        popupLaatsteSlag_->cardsHolder()->addChild(card);
        card->omDraaienNaarVoorkant(true);
        // The scale is the wanted size divided by the card's own: a wanted width twice that of the
        // card gives 2.
        vc_.tweener->to(card, table_.perSpeed(T::LAATSTE_SLAG_FLIGHT_S),
                        {{platform::TweenProperty::X, g.x[i]},
                         {platform::TweenProperty::Y, g.y},
                         {platform::TweenProperty::ScaleX, g.width / scene::CARD_SIZE.width},
                         {platform::TweenProperty::ScaleY, g.height / scene::CARD_SIZE.height}});
    }
}

// Closes the popup and returns the cards face down to the game screen, at their normal size. They
// fly to startPos, which calculateStartPos renews for team 2's pile, so a resize in between is
// followed there.
void TricksAndScore::laatsteSlagTerug()
{
    if (popupLaatsteSlag_)
        table_.popupManager()->removePopUp(popupLaatsteSlag_);
    for (C_card* card : laatsteSlagKaarten_) {
        table_.onTop(card);
        card->omDraaienNaarAchterkant();
        vc_.tweener->to(card, table_.perSpeed(T::LAATSTE_SLAG_FLIGHT_S),
                        {{platform::TweenProperty::X, card->startPos.x},
                         {platform::TweenProperty::Y, card->startPos.y},
                         {platform::TweenProperty::ScaleX, 1},
                         {platform::TweenProperty::ScaleY, 1}});
    }
    // With the list empty, a second call finds no cards to move.
    laatsteSlagKaarten_.clear();
}

} // namespace tarvel
