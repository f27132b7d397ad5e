// Shows the four cards of the last trick won; the opener puts them in the card row and decides
// what "Ga terug" does (close and put the cards back).
#pragma once

#include "ui/Popup.h"

#include <functional>

namespace tarvel {

class PopupLaatsteSlag : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)

public:
    static inline const QString BACK_LABEL = QStringLiteral("Ga terug");

    PopupLaatsteSlag(ViewConstants& vc, PopUpManager& manager, QObject* parent = nullptr);

    QString backLabel() const { return BACK_LABEL; }
    QString alignment() const override { return ALIGN_BOTTOM; }
    void setBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }

    // btnBack.
    Q_INVOKABLE void back();

private:
    std::function<void()> backHandler_;
};

} // namespace tarvel
