// What the human may still answer in the bidding, given the highest bid so far: which answers
// are offered, which are shown but withdrawn, and which trick counts abondance may still take.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvel::rules {

struct BidOffer {
    // A troel round: the first row holds only "Doorgaan met troel"; there is no "Er voor gaan"
    // and no pass.
    bool troelRow = false;
    bool troel = false;
    bool ja = true;
    bool nee = true;
    bool miserie = true;
    bool openMiserie = true;
    bool soloSlim = true;
    bool solo = true;
    bool abondance = true;
    // The count list and the suit choice go with the buttons that read them.
    bool aantal = true;
    bool soort = true;
    // The abondance counts still open, lowest first.
    QStringList aantallen;

    bool operator==(const BidOffer& other) const = default;
};

// hoogsteModeGeboden is the highest answer so far ("" when none, "true", or a contract mode),
// hoogsteAantal the count that came with it, ervoorgaan the number of "true" answers so far.
BidOffer bidOffer(const QString& hoogsteModeGeboden, const QString& hoogsteAantal, int ervoorgaan);

// The abondance counts above the highest one: after "9" the counts 10 to 12, after "10" 11 and
// 12, after "11" only 12, after anything else 9 to 12.
QStringList aantallenBoven(const QString& hoogsteAantal);

} // namespace tarvel::rules
