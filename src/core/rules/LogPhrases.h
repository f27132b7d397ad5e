// The sentences the table master writes into the message log, exactly as the players read them.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tarvel::rules {

struct LogLine {
    QString text;
    // False for a remark to the human alone.
    bool publiek = true;
    bool operator==(const LogLine& other) const = default;
};

// "SCHOPPEN", "KLAVEREN", "RUITEN", "HARTEN" for suits 1 to 4; empty for any other number.
QString soortNaam(int soort);
// The same for a suit sent as decimal text.
QString soortNaam(const QString& soort);

// The line for a bidding answer; nothing for an answer that is no bid at all.
std::optional<QString> antwoordRegel(const QString& naam, const QString& antwoord, const QString& var2,
                                     const QString& var3, const QString& var4);

// "nieuw spel ...": the contract and the two sides; every name stands between two blanks.
QString nieuwSpelRegel(const QString& mode, int troef, const QStringList& verklaarders,
                       const QStringList& tegenspelers);

QString troefRegel(int soort);
QString laatsteKaartRegel(const QString& kaart);
QString slagWinnaarRegel(const QString& naam, const QString& kaart);
// Team 1 is the declaring side, team 2 the other.
QString teamSlagRegel(int teamNummer);
QString teamSpelRegel(int teamNummer);
QString openMiserieKaartenRegel(const QString& naam);

inline const QString VERKEERD_GEDEELD = QStringLiteral("Er is verkeerd gedeekd, dit is een fout!");
inline const QString OPNIEUW_VERDELEN =
    QStringLiteral("Er is opdracht gegeven om de kaarten opnieuw te verdelen.");
inline const QString GEEN_GELDIG_SPEL =
    QStringLiteral("Geen geldig spel, de kaarten worden opnieuw gedeeld.");

} // namespace tarvel::rules
