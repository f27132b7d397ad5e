/*
 * Replays one recorded input by calling the control it belongs to. applyInput picks the control
 * from the input's kind, and the helpers look it up on the table at that moment, so inputs must
 * come in their recorded order with the table brought along in between. A helper that does not
 * find its dialog, tab or card changes nothing and returns false.
 */
#include "party/InputReplay.h"

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "party/SaveNotices.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpConfirmExit.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmHerverdeel.h"
#include "ui/PopupConfirmResize.h"
#include "ui/PopupDeal.h"
#include "ui/PopupInfo.h"
#include "ui/PopupKaartLeggen.h"
#include "ui/PopupLaatsteSlag.h"
#include "ui/PopupMessage.h"
#include "ui/PopupOpenMiserie.h"
#include "ui/PopupQuestion.h"
#include "ui/PopupStatistieken.h"
#include "ui/TabBerichten.h"
#include "ui/TabTools.h"

namespace tarvel {

namespace {

// Gives nullptr in three cases: no popup manager, no dialog on screen, or a dialog of another
// type. The callers need not tell them apart.
template <typename P> P* shown(TableMain& table)
{
    return table.popupManager() != nullptr ? qobject_cast<P*>(table.popupManager()->shownPopup()) : nullptr;
}

// Presses a button of the dialog on screen, if it is that dialog.
template <typename P> bool press(TableMain& table, void (P::*button)())
{
    P* popup = shown<P>(table);
    if (popup == nullptr)
        return false;
    (popup->*button)();
    return true;
}

// The values are the button, the chosen suit and the index of the count, in that order. The button
// is checked against KNOPPEN before the cast to the enum, and before the dialog is touched.
bool bid(TableMain& table, const PlayerInput& input)
{
    PopupQuestion* popup = shown<PopupQuestion>(table);
    const int knop = static_cast<int>(input.values[0]);
    if (popup == nullptr || knop < 0 || knop >= PopupQuestion::KNOPPEN)
        return false;
    // Suit and count are set first, so that they stand when the button is pressed.
    popup->setGekozenSoort(static_cast<int>(input.values[1]));
    popup->setAantalIndex(static_cast<int>(input.values[2]));
    popup->press(static_cast<PopupQuestion::Knop>(knop));
    return true;
}

bool deal(TableMain& table, const PlayerInput& input)
{
    PopupDeal* popup = shown<PopupDeal>(table);
    if (popup == nullptr)
        return false;
    // The place of the cut must be set before the deal is started.
    popup->setSliderCoupeer(static_cast<int>(input.values[0]));
    popup->deal();
    return true;
}

// The values are the card's index, the phase of the touch and the two coordinates of the point.
bool touchCard(TableMain& table, const PlayerInput& input)
{
    const auto index = static_cast<std::size_t>(input.values[0]);
    const int phase = static_cast<int>(input.values[1]);
    // The index counts in cardsOrig, so a recorded touch finds its card only while that order is
    // the same as when it was recorded. A phase outside the enum is turned down before it is cast.
    if (table.deck() == nullptr || index >= table.deck()->cardsOrig.size() ||
        phase > static_cast<int>(scene::TouchPhase::Ended) || phase < 0)
        return false;
    C_card* card = table.deck()->cardsOrig[index];
    // The card is passed both as the one touched and inside the touch itself.
    table.touchHandlerCard(card,
                           {static_cast<scene::TouchPhase>(phase), {input.values[2], input.values[3]}, card});
    return true;
}

// Values 0 and 1 are the window's size, 2 and 3 that of the full screen. This input needs no
// control on the table, so it cannot fail.
bool window(TableContext& context, const PlayerInput& input)
{
    // The full screen size is stored before the resize, so that the resize finds the new values
    // and not the old ones.
    context.vc().fullScreenWidth = input.values[2];
    context.vc().fullScreenHeight = input.values[3];
    context.resizeWindow(input.values[0], input.values[1]);
    return true;
}

// A button of the tools tab, once the game screen has built it.
bool tool(TableMain& table, const std::function<void(TabTools&)>& use)
{
    // The tab is looked up for each input and not held on to, since it is absent until the game
    // screen has built it.
    TabTools* tools = table.toolsTab();
    if (tools == nullptr)
        return false;
    use(*tools);
    return true;
}

} // namespace

bool applyInput(TableContext& context, const PlayerInput& input)
{
    TableMain& table = context.table();
    // Read for every kind, but used only by those that carry a setting, an index or a notice. The
    // kinds with more values read them in their own helper.
    const double value = input.values[0];
    switch (input.kind) {
    case InputKind::Deal:
        return deal(table, input);
    case InputKind::Bid:
        return bid(table, input);
    case InputKind::KaartLeggen:
        // The member pointer also fixes the dialog type, so this button is pressed only when a
        // PopupKaartLeggen is on screen. The same holds for the dialog buttons below.
        return press(table, &PopupKaartLeggen::leggen);
    case InputKind::KaartNee:
        return press(table, &PopupKaartLeggen::nee);
    case InputKind::HerverdeelOk:
        return press(table, &PopupConfirmHerverdeel::ok);
    case InputKind::HerverdeelAnnuleer:
        return press(table, &PopupConfirmHerverdeel::annuleer);
    case InputKind::ExitJa:
        return press(table, &PopUpConfirmExit::ja);
    case InputKind::ExitNee:
        return press(table, &PopUpConfirmExit::nee);
    case InputKind::ZoomOk:
        return press(table, &PopupConfirmResize::ok);
    case InputKind::ZoomAnnuleer:
        return press(table, &PopupConfirmResize::annuleer);
    case InputKind::LaatsteSlagTerug:
        return press(table, &PopupLaatsteSlag::back);
    case InputKind::OpenMiserieTerug:
        return press(table, &PopupOpenMiserie::back);
    case InputKind::InfoTerug:
        return press(table, &PopupInfo::back);
    case InputKind::BerichtOk:
        return press(table, &PopupMessage::ok);
    case InputKind::StatistiekenTerug:
        return press(table, &PopupStatistieken::back);
    case InputKind::Bevestiging:
        // Switches are recorded as numbers: 0 is off, anything else is on.
        return tool(table, [value](TabTools& t) { t.setBevestiging(value != 0); });
    case InputKind::Snelheid:
        return tool(table, [value](TabTools& t) { t.setSnelheid(value); });
    case InputKind::LaatsteSlag:
        return tool(table, [](TabTools& t) { t.laatsteSlagInkijken(); });
    case InputKind::Herverdeel:
        return tool(table, [](TabTools& t) { t.herverdeelKaarten(); });
    case InputKind::Herschaal:
        // Two steps in one input: the slider is put at the recorded zoom first, then the rescale
        // is asked for.
        return tool(table, [value](TabTools& t) {
            t.sliderZoomTriggered(value);
            t.herschaal();
        });
    case InputKind::Info:
        return tool(table, [](TabTools& t) { t.info(); });
    case InputKind::Exit:
        return tool(table, [](TabTools& t) { t.exit(); });
    case InputKind::Statistieken:
        return tool(table, [](TabTools& t) { t.statistieken(); });
    case InputKind::Bericht:
        // The text screen may not exist yet, and then the message cannot be chosen.
        if (table.textScreen() == nullptr)
            return false;
        table.textScreen()->setCurrentIndex(static_cast<int>(value));
        return true;
    case InputKind::Kaart:
        return touchCard(table, input);
    case InputKind::Venster:
        return window(context, input);
    case InputKind::Melding:
        // The range is checked before the cast, so that only numbers below SAVE_NOTICES become a
        // notice.
        if (value < 0 || value >= SAVE_NOTICES)
            return false;
        printSaveNotice(context, static_cast<SaveNotice>(static_cast<int>(value)));
        return true;
    }
    // Each case above returns, so only a kind without a case arrives here.
    return false;
}

} // namespace tarvel
