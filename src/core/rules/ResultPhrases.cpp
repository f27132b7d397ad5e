/*
 * Turns a finished GameResult into the Dutch text for it. uitslagTekst is the outer call: it puts
 * the contract's name first, then the sentence on the outcome, then one clause per seat. The
 * functions read their arguments and keep no state, so each can also be called alone.
 */
#include "rules/ResultPhrases.h"

#include "base/Constants.h"
#include "cards/CardTable.h"

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

// Only exactly 1 is singular: 0 and 13 both give "slagen".
QString slagen(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" slag") : QStringLiteral(" slagen"));
}
} // namespace

QString contractNaam(const GameResult& r)
{
    const QString suit = suitWord(r.troef);
    if (r.mode == V::MODE_2vs2)
        return QStringLiteral("Samen er voor");
    if (r.mode == V::MODE_1vs3)
        return QStringLiteral("Alleen er voor");
    if (r.mode == V::MODE_Troel)
        return QStringLiteral("Troel");
    if (r.mode == V::MODE_MISERIE)
        return QStringLiteral("Miserie");
    if (r.mode == V::MODE_OPEN_MISERIE)
        return QStringLiteral("Open miserie");
    if (r.mode == V::MODE_SOLO)
        return QStringLiteral("Solo in ") + suit;
    if (r.mode == V::MODE_SOLOSLIM)
        return QStringLiteral("Solo slim in ") + suit;
    if (r.mode == V::MODE_ABONDANCE_TROEF_KIEZEN)
        return QStringLiteral("Abondance voor %1 in %2").arg(slagen(r.bid), suit);
    if (r.mode == V::MODE_ABONDANCE_IN_TROEF)
        return QStringLiteral("Abondance voor %1 in troef %2").arg(slagen(r.bid), suit);
    // An unlisted mode comes out as its raw text.
    return r.mode;
}

QString uitslagZin(const GameResult& r)
{
    const QString wie = r.declarers.join(QStringLiteral(" en "));
    // The verb follows the number of names: one declarer "haalt", two "halen"; an empty list also
    // takes the plural.
    const QString doet = r.declarers.size() == 1 ? QStringLiteral("haalt") : QStringLiteral("halen");
    // The multi-argument arg fills all places in one pass, so a name that itself contains "%2" is
    // left as it is.
    if (r.made)
        return r.tricks == 0 ? QStringLiteral("%1 %2 het zonder slag!").arg(wie, doet)
                             : QStringLiteral("%1 %2 het met %3!").arg(wie, doet, slagen(r.tricks));
    return r.tricks == 0 ? QStringLiteral("%1 %2 het niet: geen slag.").arg(wie, doet)
                         : QStringLiteral("%1 %2 het niet: %3.").arg(wie, doet, slagen(r.tricks));
}

QString puntenTekst(int points)
{
    // Zero gets no sign, and a negative number brings its own minus.
    return points > 0 ? QStringLiteral("+") + QString::number(points) : QString::number(points);
}

QString uitslagTekst(const GameResult& r)
{
    QString text = contractNaam(r) + QStringLiteral(". ") + uitslagZin(r);
    for (std::size_t seat = 0; seat < r.names.size(); ++seat)
        text += QStringLiteral(" %1 %2, totaal %3.")
                    .arg(r.names[seat], puntenTekst(r.points[seat]), QString::number(r.totals[seat]));
    return text;
}

} // namespace tarvel::rules
