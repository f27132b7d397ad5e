/*
 * Tells the table whether a dropped card is to be played. Confirmation is settled once, in the
 * constructor: with it off, play() runs right there; with it on, leggen() or nee() takes the
 * single answer, tells the table and closes.
 */
#include "ui/PopupKaartLeggen.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "settings/SaveSettings.h"
#include "ui/TableServices.h"

namespace tarvel {

PopupKaartLeggen::PopupKaartLeggen(ViewConstants& vc, PopUpManager& manager, SaveSettings& settings,
                                   TableServices& table, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupKaartLeggen"), parent), table_(table),
      confirmationShown_(asks(settings))
{
    // This uses up the answer, so a later leggen() or nee() on the unshown dialog does nothing.
    if (!confirmationShown_ && takeAnswer())
        play();
}

bool PopupKaartLeggen::asks(const SaveSettings& settings)
{
    return settings.bevestiging();
}

void PopupKaartLeggen::setTxtKaart(const QString& text)
{
    if (text == txtKaart_)
        return;
    txtKaart_ = text;
    emit txtKaartChanged();
}

void PopupKaartLeggen::leggen()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::KaartLeggen);
    play();
}

void PopupKaartLeggen::play()
{
    table_.kaartLeggenJa();
    close();
}

void PopupKaartLeggen::nee()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::KaartNee);
    table_.kaartLeggenNee();
    close();
}

} // namespace tarvel
