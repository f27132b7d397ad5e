// The deal dialog of a human dealer: a slider that sets where the deck is cut, and "Deal".
// The table also makes one unseen when a computer deals, only for its random cut.
#pragma once

#include "ui/Popup.h"

namespace tarvel {

class TableServices;

class PopupDeal : public Popup {
    Q_OBJECT
    // Any value from 0 to 10, not only whole ones: each fifth cuts one card more.
    Q_PROPERTY(double sliderCoupeer READ sliderCoupeer WRITE setSliderCoupeer NOTIFY sliderCoupeerChanged)
    Q_PROPERTY(int sliderMinimum READ sliderMinimum CONSTANT)
    Q_PROPERTY(int sliderMaximum READ sliderMaximum CONSTANT)
    Q_PROPERTY(QString sliderAccessibleName READ sliderAccessibleName CONSTANT)
    Q_PROPERTY(QString dealLabel READ dealLabel CONSTANT)

public:
    static constexpr int SLIDER_MINIMUM = 0;
    static constexpr int SLIDER_MAXIMUM = 10;
    // The slider starts on a whole number from 1 to 9.
    static constexpr int FIRST_START_VALUE = 1;
    static constexpr int START_VALUES = 9;
    static inline const QString DEAL_LABEL = QStringLiteral("Deal");
    static inline const QString SLIDER_ACCESSIBLE_NAME = QStringLiteral("Coupeer");

    PopupDeal(ViewConstants& vc, PopUpManager& manager, TableServices& table, QObject* parent = nullptr);

    double sliderCoupeer() const { return sliderCoupeer_; }
    void setSliderCoupeer(double value);
    int sliderMinimum() const { return SLIDER_MINIMUM; }
    int sliderMaximum() const { return SLIDER_MAXIMUM; }
    QString sliderAccessibleName() const { return SLIDER_ACCESSIBLE_NAME; }
    QString dealLabel() const { return DEAL_LABEL; }

    Q_INVOKABLE void deal();

signals:
    void sliderCoupeerChanged();

private:
    TableServices& table_;
    double sliderCoupeer_ = FIRST_START_VALUE;
};

} // namespace tarvel
