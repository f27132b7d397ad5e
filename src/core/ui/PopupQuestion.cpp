/*
 * Turns one bidding question into an offer of buttons, counts and suits, and the pressed button
 * into one message to the room. The listener fills the offer and sets filled_; until then the
 * buttons send nothing and no cards are laid out. Each button checks its own part of the offer and
 * ends in answer(), which records the press, takes the popup down and sends. The human's cards
 * move in only while the popup is shown and unanswered, and go back through putCardsBack().
 */
#include "ui/PopupQuestion.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/Player.h"
#include "ui/PopUpManager.h"
#include "ui/TableServices.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
bool isSoort(int soort)
{
    // Suits run from 1 to 4, so both 0 (none selected) and the -1 of GEEN_SOORT fail here.
    return soort >= ViewConstants::SCHOPPEN && soort <= ViewConstants::HARTEN;
}
} // namespace

PopupQuestion::PopupQuestion(ViewConstants& vc, PopUpManager& manager, TableServices& table, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupQuestion"), parent), table_(table)
{
    // A popup that has to wait behind another one takes the cards off the table only when
    // it comes on screen.
    connect(&manager, &PopUpManager::shownPopupChanged, this, &PopupQuestion::onShownPopupChanged);
}

QStringList PopupQuestion::soortLabels() const
{
    return {QStringLiteral("Schoppen"), QStringLiteral("Klaveren"), QStringLiteral("Ruiten"),
            QStringLiteral("Harten")};
}

QStringList PopupQuestion::soortImages() const
{
    return {QStringLiteral("schoppen"), QStringLiteral("klaveren"), QStringLiteral("ruiten"),
            QStringLiteral("harten")};
}

void PopupQuestion::msgVraagGaJeErvoorListener(const QString& hoogsteModeGeboden,
                                               const QString& hoogsteAantalTroevenGeboden,
                                               const QString& troefLaatsteKaart, const QString&)
{
    offer_ =
        rules::bidOffer(hoogsteModeGeboden, hoogsteAantalTroevenGeboden, table_.iAantalErvoorgaanGeboden());
    // The new list may be shorter than the previous one, so the index starts over at the first
    // entry.
    aantalIndex_ = 0;
    // The trump symbol shows the last card's suit during the bidding; fall back to that suit
    // itself so a suit is always chosen.
    gekozenSoort_ = isSoort(vc_.huidigeTroef) ? vc_.huidigeTroef : troefLaatsteKaart.toInt();
    // toInt() gives 0 for text that is no number; any other value outside the suits also becomes
    // 0, with which solo() and abondance() send nothing.
    if (!isSoort(gekozenSoort_))
        gekozenSoort_ = 0;
    // Set before resize(), which lays out the cards only for a filled popup.
    filled_ = true;
    emit offerChanged();
    emit aantalIndexChanged();
    emit gekozenSoortChanged();
    resize();
}

void PopupQuestion::resize()
{
    Popup::resize();
    if (filled_ && !answered() && manager_.shownPopup() == this)
        layCardsInRow();
}

void PopupQuestion::onShownPopupChanged()
{
    // The signal also comes when some other popup is shown; the test on shownPopup() leaves the
    // cards alone then.
    if (filled_ && !answered() && manager_.shownPopup() == this)
        layCardsInRow();
}

void PopupQuestion::layCardsInRow()
{
    if (Player* self = table_.getSelf())
        layCardRow(self->cards);
}

void PopupQuestion::setAantalIndex(int index)
{
    // With three counts, 0 to 2 are accepted. Setting the current index again emits nothing.
    if (!offer_.aantal || index < 0 || index >= offer_.aantallen.size() || index == aantalIndex_)
        return;
    aantalIndex_ = index;
    emit aantalIndexChanged();
}

void PopupQuestion::setGekozenSoort(int soort)
{
    if (!offer_.soort || !isSoort(soort) || soort == gekozenSoort_)
        return;
    gekozenSoort_ = soort;
    emit gekozenSoortChanged();
}

QString PopupQuestion::getTroefGekozen() const
{
    return QString::number(gekozenSoort_);
}

QString PopupQuestion::aantalGekozen() const
{
    return offer_.aantallen.value(aantalIndex_);
}

void PopupQuestion::troel()
{
    if (filled_ && offer_.troel)
        answer(Knop::Troel, ViewConstants::MODE_Troel, GEEN_AANTAL, table_.troefSoortGeboden());
}

void PopupQuestion::ja()
{
    // In a troel round this sends nothing even if offered, since press() can reach it without a
    // visible button.
    if (filled_ && offer_.ja && !offer_.troelRow)
        answer(Knop::Ja, ViewConstants::TRUE, GEEN_AANTAL, table_.troefSoortGeboden());
}

void PopupQuestion::nee()
{
    if (filled_ && offer_.nee && !offer_.troelRow)
        answer(Knop::Nee, ViewConstants::FALSE, GEEN_AANTAL, table_.troefSoortGeboden());
}

void PopupQuestion::miserie()
{
    if (filled_ && offer_.miserie)
        answer(Knop::Miserie, ViewConstants::MODE_MISERIE, GEEN_AANTAL, table_.troefSoortGeboden());
}

void PopupQuestion::openMiserie()
{
    if (filled_ && offer_.openMiserie)
        answer(Knop::OpenMiserie, ViewConstants::MODE_OPEN_MISERIE, GEEN_AANTAL, table_.troefSoortGeboden());
}

void PopupQuestion::soloSlim()
{
    if (filled_ && offer_.soloSlim)
        answer(Knop::SoloSlim, ViewConstants::MODE_SOLOSLIM, GEEN_AANTAL, GEEN_SOORT);
}

void PopupQuestion::solo()
{
    if (!filled_ || !offer_.solo || !isSoort(gekozenSoort_))
        return;
    // A solo in the last card's suit is a solo slim.
    const bool inLaatsteSoort = gekozenSoort_ == table_.troefLaatsteKaart().toInt();
    const QString gekozen = getTroefGekozen();
    // With last card "3" and suit 3 this sends solo slim, yet still with suit "3" and not
    // GEEN_SOORT, and the table stores that suit; with suit 4 it sends a plain solo with "4".
    answer(Knop::Solo, inLaatsteSoort ? ViewConstants::MODE_SOLOSLIM : ViewConstants::MODE_SOLO, GEEN_AANTAL,
           gekozen, true);
}

void PopupQuestion::abondance()
{
    if (!filled_ || !offer_.abondance || !offer_.aantal || !isSoort(gekozenSoort_))
        return;
    // With last card "2", choosing 2 sends the in-troef mode with "-1" as suit, and choosing 4
    // sends the troef-kiezen mode with "4".
    const bool inLaatsteSoort = gekozenSoort_ == table_.troefLaatsteKaart().toInt();
    if (inLaatsteSoort)
        answer(Knop::Abondance, ViewConstants::MODE_ABONDANCE_IN_TROEF, aantalGekozen(), GEEN_SOORT);
    else
        answer(Knop::Abondance, ViewConstants::MODE_ABONDANCE_TROEF_KIEZEN, aantalGekozen(),
               getTroefGekozen());
}

void PopupQuestion::press(Knop knop)
{
    switch (knop) {
    case Knop::Troel:
        troel();
        break;
    case Knop::Ja:
        ja();
        break;
    case Knop::Nee:
        nee();
        break;
    case Knop::Miserie:
        miserie();
        break;
    case Knop::OpenMiserie:
        openMiserie();
        break;
    case Knop::SoloSlim:
        soloSlim();
        break;
    case Knop::Solo:
        solo();
        break;
    case Knop::Abondance:
        abondance();
        break;
    }
}

void PopupQuestion::answer(Knop knop, const QString& mode, const QString& aantal, const QString& soort,
                           bool storeSoort)
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    // Solo in Ruiten with the first count is recorded as 6, 3, 0; the suit and index go in for
    // every button, also where the message leaves them out.
    input.take(
        {InputKind::Bid,
         {static_cast<double>(knop), static_cast<double>(gekozenSoort_), static_cast<double>(aantalIndex_)}});
    const QString laatsteSoort = table_.troefLaatsteKaart();
    const QString selfId = vc_.SELF != nullptr ? vc_.SELF->getClientID() : table_.selfID();
    if (storeSoort)
        table_.setTroefSoortGeboden(soort);
    // The hand is back on the table and the slot free before the answer goes out: the answer
    // may end the bidding, and the table then gathers the cards or opens the next dialog.
    removeFormQuestion();
    if (vc_.ROOM != nullptr)
        vc_.ROOM->sendMessage(ViewConstants::MSG_ANTWOORD_GA_JE_ERVOOR,
                              {mode, aantal, laatsteSoort, soort, selfId});
}

void PopupQuestion::removeFormQuestion()
{
    manager_.popupOpenDirectNull();
    // Comes before putCardsBack(), which places each card at its startPos.
    table_.calculateStartPos();
    putCardsBack();
    manager_.removePopUp(this);
}

void PopupQuestion::dismissed()
{
    // After an answer removeFormQuestion() has the cards in hand, so a dismissal then leaves them
    // where they are.
    if (!takeAnswer())
        return;
    putCardsBack();
}

void PopupQuestion::putCardsBack()
{
    scene::Node* gameScreen = table_.gameScreenNode();
    // A copy of the list, because moving a node to another parent changes the holder's children
    // during the loop.
    const std::vector<scene::Node*> held = cardsHolder()->children();
    for (scene::Node* node : held) {
        if (gameScreen != nullptr)
            gameScreen->addChild(node);
        else
            cardsHolder()->removeChild(node);
        if (auto* card = dynamic_cast<C_card*>(node))
            card->setPosition(card->startPos);
    }
}

} // namespace tarvel
