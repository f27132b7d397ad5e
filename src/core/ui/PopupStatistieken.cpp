/*
 * Formats the party statistics handed over at construction as Dutch text: a name and a line of
 * numbers per contract, and four closing lines. The popup holds the figures by value and does not
 * change them, so the texts stay the same while it is open and their properties can be constant.
 */
#include "ui/PopupStatistieken.h"

#include "base/Constants.h"
#include "base/InputJournal.h"
#include "base/ViewConstants.h"

#include <QLocale>

namespace tarvel {

namespace {
using V = TableVocabulary;
// Fixed to Belgian Dutch, so an average of 2.5 reads "2,5" whatever language the device is set to.
const QLocale DUTCH(QLocale::Dutch, QLocale::Belgium);
constexpr int AVERAGE_DECIMALS = 1;

QString points(const std::optional<int>& total)
{
    // Tests whether a total exists, not its value: a total of 0 shows as "0", and only a missing
    // one as "nog geen".
    return total ? QString::number(*total) : QStringLiteral("nog geen");
}
} // namespace

PopupStatistieken::PopupStatistieken(ViewConstants& vc, PopUpManager& manager, PartyStatistics statistics,
                                     QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupStatistieken"), parent), statistics_(std::move(statistics))
{
}

QString PopupStatistieken::contractName(const QString& mode)
{
    if (mode == V::MODE_2vs2)
        return QStringLiteral("Er voor gaan, twee tegen twee");
    if (mode == V::MODE_1vs3)
        return QStringLiteral("Alleen, één tegen drie");
    if (mode == V::MODE_Troel)
        return QStringLiteral("Troel");
    if (mode == V::MODE_MISERIE)
        return QStringLiteral("Miserie");
    if (mode == V::MODE_OPEN_MISERIE)
        return QStringLiteral("Open miserie");
    if (mode == V::MODE_SOLO)
        return QStringLiteral("Solo");
    if (mode == V::MODE_SOLOSLIM)
        return QStringLiteral("Solo slim");
    if (mode == V::MODE_ABONDANCE_IN_TROEF)
        return QStringLiteral("Abondance in troef laatste kaart");
    if (mode == V::MODE_ABONDANCE_TROEF_KIEZEN)
        return QStringLiteral("Abondance in een gekozen troef");
    // A mode without a name above is shown as its raw text.
    return mode;
}

QVariantList PopupStatistieken::rows() const
{
    QVariantList rows;
    // Each arg() fills the lowest numbered marker still left, so the calls must stay in the order
    // %1 to %6.
    for (const ContractStatistics& c : statistics_.contracts)
        rows.append(QStringList{
            contractName(c.mode),
            QStringLiteral("Jij: %1 gespeeld, %2 gehaald. Computers: %3 gespeeld, %4 gehaald. Punten: %5 "
                           "gewonnen, %6 verloren.")
                .arg(c.humanPlayed)
                .arg(c.humanMade)
                .arg(c.computersPlayed)
                .arg(c.computersMade)
                .arg(c.pointsWon)
                .arg(c.pointsLost)});
    return rows;
}

QStringList PopupStatistieken::summary() const
{
    return {QStringLiteral("Gespeelde spelletjes: %1").arg(statistics_.games),
            QStringLiteral("Gemiddeld per spelletje: %1 punten")
                .arg(DUTCH.toString(statistics_.averagePoints, 'f', AVERAGE_DECIMALS)),
            QStringLiteral("Beste partij: %1").arg(points(statistics_.bestParty)),
            QStringLiteral("Slechtste partij: %1").arg(points(statistics_.worstParty))};
}

void PopupStatistieken::back()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::StatistiekenTerug);
    close();
}

} // namespace tarvel
