// The bidding popup: every possible answer as a button, dimmed where the bid so far no longer
// allows it, the human's hand in a row, and the chosen answer sent into the room.
#pragma once

#include "rules/BidOffer.h"
#include "ui/Popup.h"

#include <QStringList>

namespace tarvel {

class TableServices;

class PopupQuestion : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString troelLabel READ troelLabel CONSTANT)
    Q_PROPERTY(QString jaLabel READ jaLabel CONSTANT)
    Q_PROPERTY(QString neeLabel READ neeLabel CONSTANT)
    Q_PROPERTY(QString miserieLabel READ miserieLabel CONSTANT)
    Q_PROPERTY(QString openMiserieLabel READ openMiserieLabel CONSTANT)
    Q_PROPERTY(QString soloSlimLabel READ soloSlimLabel CONSTANT)
    Q_PROPERTY(QString soloLabel READ soloLabel CONSTANT)
    Q_PROPERTY(QString abondanceLabel READ abondanceLabel CONSTANT)
    Q_PROPERTY(QString aantalAccessibleName READ aantalAccessibleName CONSTANT)
    Q_PROPERTY(QStringList soortLabels READ soortLabels CONSTANT)
    Q_PROPERTY(QStringList soortImages READ soortImages CONSTANT)

    // A troel round shows only "Doorgaan met troel" in the first row.
    Q_PROPERTY(bool troelRow READ troelRow NOTIFY offerChanged)
    Q_PROPERTY(bool troelOffered READ troelOffered NOTIFY offerChanged)
    Q_PROPERTY(bool jaOffered READ jaOffered NOTIFY offerChanged)
    Q_PROPERTY(bool neeOffered READ neeOffered NOTIFY offerChanged)
    Q_PROPERTY(bool miserieOffered READ miserieOffered NOTIFY offerChanged)
    Q_PROPERTY(bool openMiserieOffered READ openMiserieOffered NOTIFY offerChanged)
    Q_PROPERTY(bool soloSlimOffered READ soloSlimOffered NOTIFY offerChanged)
    Q_PROPERTY(bool soloOffered READ soloOffered NOTIFY offerChanged)
    Q_PROPERTY(bool abondanceOffered READ abondanceOffered NOTIFY offerChanged)
    Q_PROPERTY(bool aantalOffered READ aantalOffered NOTIFY offerChanged)
    Q_PROPERTY(bool soortOffered READ soortOffered NOTIFY offerChanged)
    Q_PROPERTY(double troelOpacity READ troelOpacity NOTIFY offerChanged)
    Q_PROPERTY(double jaOpacity READ jaOpacity NOTIFY offerChanged)
    Q_PROPERTY(double neeOpacity READ neeOpacity NOTIFY offerChanged)
    Q_PROPERTY(double miserieOpacity READ miserieOpacity NOTIFY offerChanged)
    Q_PROPERTY(double openMiserieOpacity READ openMiserieOpacity NOTIFY offerChanged)
    Q_PROPERTY(double soloSlimOpacity READ soloSlimOpacity NOTIFY offerChanged)
    Q_PROPERTY(double soloOpacity READ soloOpacity NOTIFY offerChanged)
    Q_PROPERTY(double abondanceOpacity READ abondanceOpacity NOTIFY offerChanged)
    Q_PROPERTY(double aantalOpacity READ aantalOpacity NOTIFY offerChanged)
    Q_PROPERTY(double soortOpacity READ soortOpacity NOTIFY offerChanged)

    Q_PROPERTY(QStringList aantalItems READ aantalItems NOTIFY offerChanged)
    Q_PROPERTY(int aantalIndex READ aantalIndex WRITE setAantalIndex NOTIFY aantalIndexChanged)
    // 1 Schoppen, 2 Klaveren, 3 Ruiten, 4 Harten; 0 while none is selected.
    Q_PROPERTY(int gekozenSoort READ gekozenSoort WRITE setGekozenSoort NOTIFY gekozenSoortChanged)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY sizeChanged)

public:
    static inline const QString TROEL_LABEL = QStringLiteral("Doorgaan met troel");
    static inline const QString JA_LABEL = QStringLiteral("Er voor gaan");
    static inline const QString NEE_LABEL = QStringLiteral("Passen");
    static inline const QString MISERIE_LABEL = QStringLiteral("Miserie");
    static inline const QString OPEN_MISERIE_LABEL = QStringLiteral("Open Miserie");
    static inline const QString SOLO_SLIM_LABEL = QStringLiteral("Solo Slim");
    static inline const QString SOLO_LABEL = QStringLiteral("Solo in");
    static inline const QString ABONDANCE_LABEL = QStringLiteral("Abondance in");
    static inline const QString AANTAL_ACCESSIBLE_NAME = QStringLiteral("Aantal slagen");
    // Sent as the count of every answer but abondance, and as the suit field of the answers
    // that choose no suit.
    static inline const QString GEEN_AANTAL = QStringLiteral("0");
    static inline const QString GEEN_SOORT = QStringLiteral("-1");

    PopupQuestion(ViewConstants& vc, PopUpManager& manager, TableServices& table, QObject* parent = nullptr);

    // Fills the popup for one question, with the question's fields as the table received them.
    void msgVraagGaJeErvoorListener(const QString& hoogsteModeGeboden,
                                    const QString& hoogsteAantalTroevenGeboden,
                                    const QString& troefLaatsteKaart, const QString& troefSoortGeboden);
    // Lays the popup out for the stage; while it is on screen it holds the human's cards.
    void resize() override;
    // Closed by the table (it gathers the cards): the human's cards go back to the game screen.
    void dismissed() override;

    const rules::BidOffer& offer() const { return offer_; }

    QString troelLabel() const { return TROEL_LABEL; }
    QString jaLabel() const { return JA_LABEL; }
    QString neeLabel() const { return NEE_LABEL; }
    QString miserieLabel() const { return MISERIE_LABEL; }
    QString openMiserieLabel() const { return OPEN_MISERIE_LABEL; }
    QString soloSlimLabel() const { return SOLO_SLIM_LABEL; }
    QString soloLabel() const { return SOLO_LABEL; }
    QString abondanceLabel() const { return ABONDANCE_LABEL; }
    QString aantalAccessibleName() const { return AANTAL_ACCESSIBLE_NAME; }
    QStringList soortLabels() const;
    QStringList soortImages() const;

    bool troelRow() const { return offer_.troelRow; }
    bool troelOffered() const { return offer_.troel; }
    bool jaOffered() const { return offer_.ja; }
    bool neeOffered() const { return offer_.nee; }
    bool miserieOffered() const { return offer_.miserie; }
    bool openMiserieOffered() const { return offer_.openMiserie; }
    bool soloSlimOffered() const { return offer_.soloSlim; }
    bool soloOffered() const { return offer_.solo; }
    bool abondanceOffered() const { return offer_.abondance; }
    bool aantalOffered() const { return offer_.aantal; }
    bool soortOffered() const { return offer_.soort; }
    double troelOpacity() const { return opacity(offer_.troel); }
    double jaOpacity() const { return opacity(offer_.ja); }
    double neeOpacity() const { return opacity(offer_.nee); }
    double miserieOpacity() const { return opacity(offer_.miserie); }
    double openMiserieOpacity() const { return opacity(offer_.openMiserie); }
    double soloSlimOpacity() const { return opacity(offer_.soloSlim); }
    double soloOpacity() const { return opacity(offer_.solo); }
    double abondanceOpacity() const { return opacity(offer_.abondance); }
    double aantalOpacity() const { return opacity(offer_.aantal); }
    double soortOpacity() const { return opacity(offer_.soort); }

    QStringList aantalItems() const { return offer_.aantallen; }
    int aantalIndex() const { return aantalIndex_; }
    // A withdrawn list or suit choice does not change.
    void setAantalIndex(int index);
    int gekozenSoort() const { return gekozenSoort_; }
    void setGekozenSoort(int soort);
    double columnWidth() const { return width() / 2; }

    // The eight buttons, in the order the saved party numbers them.
    enum class Knop { Troel, Ja, Nee, Miserie, OpenMiserie, SoloSlim, Solo, Abondance };
    static constexpr int KNOPPEN = static_cast<int>(Knop::Abondance) + 1;
    // Presses one of them by its number.
    void press(Knop knop);

    // The eight buttons. A withdrawn one sends nothing.
    Q_INVOKABLE void troel();
    Q_INVOKABLE void ja();
    Q_INVOKABLE void nee();
    Q_INVOKABLE void miserie();
    Q_INVOKABLE void openMiserie();
    Q_INVOKABLE void soloSlim();
    Q_INVOKABLE void solo();
    Q_INVOKABLE void abondance();

signals:
    void offerChanged();
    void aantalIndexChanged();
    void gekozenSoortChanged();

private:
    static double opacity(bool offered) { return offered ? ENABLED_ALPHA : DISABLED_ALPHA; }
    // The selected suit as text, "1" to "4".
    QString getTroefGekozen() const;
    QString aantalGekozen() const;
    // Sends the answer with the last card's suit as var3 and the human's client id as var5.
    void answer(Knop knop, const QString& mode, const QString& aantal, const QString& soort,
                bool storeSoort = false);
    void removeFormQuestion();
    void layCardsInRow();
    void putCardsBack();
    void onShownPopupChanged();

    TableServices& table_;
    rules::BidOffer offer_;
    bool filled_ = false;
    int aantalIndex_ = 0;
    int gekozenSoort_ = 0;
};

} // namespace tarvel
