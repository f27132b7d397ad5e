#include "ui/PopupKaartLeggen.h"

#include "settings/SaveSettings.h"
#include "ui/TableServices.h"

namespace tarvel {

PopupKaartLeggen::PopupKaartLeggen(ViewConstants& vc, PopUpManager& manager, SaveSettings& settings,
                                   TableServices& table, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupKaartLeggen"), parent), table_(table),
      confirmationShown_(asks(settings))
{
    if (!confirmationShown_)
        leggen();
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
    if (!takeAnswer())
        return;
    table_.kaartLeggenJa();
    close();
}

void PopupKaartLeggen::nee()
{
    if (!takeAnswer())
        return;
    table_.kaartLeggenNee();
    close();
}

} // namespace tarvel
