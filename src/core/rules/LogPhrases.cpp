/*
 * Builds the Dutch log sentences from contract codes, suit numbers and names passed in, keeping no
 * state except the team lines stored on first use. Contract codes are matched one by one in two
 * places, modeZin for the start of a game and antwoordRegel for a bidding answer, so a new
 * contract needs a branch in both. Suits become words through soortNaam, which yields empty text
 * for an unknown suit, so a sentence then has a gap instead of failing.
 */
#include "rules/LogPhrases.h"

#include "base/Constants.h"
#include "platform/PermanentText.h"

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

// The part after "nieuw spel ". The trump is read for the two abondance contracts alone, and an
// unmatched mode gives empty text, so the line goes straight on to " met ".
QString modeZin(const QString& mode, int troef)
{
    if (mode == V::MODE_Troel)
        return QStringLiteral(", het is troel");
    if (mode == V::MODE_MISERIE)
        return QStringLiteral(", het is miserie");
    if (mode == V::MODE_OPEN_MISERIE)
        return QStringLiteral(", het is open miserie");
    if (mode == V::MODE_SOLO)
        return QStringLiteral(", het is solo");
    if (mode == V::MODE_SOLOSLIM)
        return QStringLiteral(", het is solo slim");
    if (mode == V::MODE_ABONDANCE_TROEF_KIEZEN)
        return QStringLiteral(", het is abondance in een gekozen troef, ") + soortNaam(troef);
    if (mode == V::MODE_ABONDANCE_IN_TROEF)
        return QStringLiteral(", het is abondance in troef laatste kaart, ") + soortNaam(troef);
    return {};
}

// Measured by namenSize and written by appendNamen, so the reserved room follows a change of this
// word.
const QLatin1String EN(" en");

// The room the names take: each between two blanks, " en" before every one after the first.
qsizetype namenSize(const QStringList& names)
{
    // For "An" and "Bo" this gives (2 + 2) + (2 + 2) + 3 = 11, the length of " An  en Bo ". The +2
    // stands for the two blanks that appendNamen writes.
    qsizetype size = 0;
    for (const QString& name : names)
        size += name.size() + 2;
    // With no names, size() - 1 would be -1 and the room would come out negative, hence the
    // separate zero.
    return names.isEmpty() ? 0 : size + (names.size() - 1) * EN.size();
}

void appendNamen(QString& out, const QStringList& names)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            out.append(EN);
        out.append(QLatin1Char(' ')).append(names[i]).append(QLatin1Char(' '));
    }
}
} // namespace

QString soortNaam(int soort)
{
    switch (soort) {
    case V::SCHOPPEN:
        return QStringLiteral("SCHOPPEN");
    case V::KLAVEREN:
        return QStringLiteral("KLAVEREN");
    case V::RUITEN:
        return QStringLiteral("RUITEN");
    case V::HARTEN:
        return QStringLiteral("HARTEN");
    default:
        return {};
    }
}

// Text that is no whole number gives the same empty result as an unknown suit number.
QString soortNaam(const QString& soort)
{
    bool ok = false;
    const int n = soort.toInt(&ok);
    return ok ? soortNaam(n) : QString();
}

// The meaning of var2 to var4 depends on the contract, so each branch picks its own fields. An
// answer matching none of the codes, the empty one included, returns no value rather than an empty
// line.
std::optional<QString> antwoordRegel(const QString& naam, const QString& antwoord, const QString& var2,
                                     const QString& var3, const QString& var4)
{
    if (antwoord == V::TRUE)
        return naam + QStringLiteral(" gaat er voor.");
    if (antwoord == V::FALSE)
        return naam + QStringLiteral(" past.");
    if (antwoord == V::MODE_Troel)
        return naam + QStringLiteral(" gaat door met troel.");
    if (antwoord == V::MODE_MISERIE)
        return naam + QStringLiteral(" gaat miserie.");
    if (antwoord == V::MODE_OPEN_MISERIE)
        return naam + QStringLiteral(" gaat open miserie.");
    if (antwoord == V::MODE_SOLO)
        return naam + QStringLiteral(" gaat solo in de ") + soortNaam(var4) + QStringLiteral(".");
    if (antwoord == V::MODE_SOLOSLIM)
        return naam + QStringLiteral(" gaat solo slim in de ") + soortNaam(var3) + QStringLiteral(".");
    // Bidding in the proposed trump leaves the suit field alone, so the suit is read from var3,
    // the last card's suit. With "9" in var2 the line ends in "voor 9 slagen."
    if (antwoord == V::MODE_ABONDANCE_IN_TROEF)
        return naam + QStringLiteral(" gaat abondance in troef, de ") + soortNaam(var3) +
               QStringLiteral(" voor ") + var2 + QStringLiteral(" slagen.");
    // Here the bidder names a trump of its own, which travels in var4.
    if (antwoord == V::MODE_ABONDANCE_TROEF_KIEZEN)
        return naam + QStringLiteral(" gaat abondance in de ") + soortNaam(var4) + QStringLiteral(" voor ") +
               var2 + QStringLiteral(" slagen.");
    return std::nullopt;
}

QString nieuwSpelRegel(const QString& mode, int troef, const QStringList& verklaarders,
                       const QStringList& tegenspelers)
{
    // Every game's first line, naming all four players: made in one piece of storage.
    const QLatin1String begin("nieuw spel ");
    const QLatin1String met(" met ");
    const QLatin1String vs(" vs ");
    const QString zin = modeZin(mode, troef);
    QString line;
    // The sum mirrors the appends below piece by piece. A piece added there but not here still
    // gives the right text, at the cost of a second allocation.
    line.reserve(begin.size() + zin.size() + met.size() + namenSize(verklaarders) + vs.size() +
                 namenSize(tegenspelers));
    line.append(begin).append(zin).append(met);
    appendNamen(line, verklaarders);
    line.append(vs);
    appendNamen(line, tegenspelers);
    return line;
}

QString troefRegel(int soort)
{
    // Handled apart because soortNaam has no word for it and the sentence would break off after
    // "troef is ".
    if (soort == V::GEEN_TROEF)
        return QStringLiteral("er is geen troef");
    return QStringLiteral("troef is ") + soortNaam(soort);
}

QString laatsteKaartRegel(const QString& kaart)
{
    return QStringLiteral("de laatste kaart is ") + kaart;
}

QString slagWinnaarRegel(const QString& naam, const QString& kaart)
{
    // Written after every trick: put together in one piece of storage.
    const QLatin1String middle(" heeft gewonnen met ");
    QString line;
    line.reserve(naam.size() + middle.size() + kaart.size());
    line.append(naam).append(middle).append(kaart);
    return line;
}

namespace {
QString teamSlagZin(int teamNummer)
{
    return QStringLiteral("Team ") + QString::number(teamNummer) + QStringLiteral(" heeft gewonnen.");
}

QString teamSpelZin(int teamNummer)
{
    return QStringLiteral("Team ") + QString::number(teamNummer) +
           QStringLiteral(" heeft het spelletje gewonnen.");
}
} // namespace

// The lines of the two sides are said after every trick and game: they are made once.
QString teamSlagRegel(int teamNummer)
{
    static const QString lines[] = {platform::permanentText(teamSlagZin(1)),
                                    platform::permanentText(teamSlagZin(2))};
    // The test guards the index: teams 1 and 2 map to entries 0 and 1, and another number gets a
    // freshly made sentence instead of reading outside the array.
    return teamNummer == 1 || teamNummer == 2 ? lines[teamNummer - 1] : teamSlagZin(teamNummer);
}

QString teamSpelRegel(int teamNummer)
{
    static const QString lines[] = {platform::permanentText(teamSpelZin(1)),
                                    platform::permanentText(teamSpelZin(2))};
    return teamNummer == 1 || teamNummer == 2 ? lines[teamNummer - 1] : teamSpelZin(teamNummer);
}

QString openMiserieKaartenRegel(const QString& naam)
{
    return QStringLiteral("Kaarten ") + naam + QStringLiteral(" zijn:");
}

} // namespace tarvel::rules
