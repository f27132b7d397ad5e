// Shows the hand of the open miserie player in a row; the opener decides what "Ga terug" does
// (close and put the cards back).
#pragma once

#include "base/RecordNames.h"
#include "ui/Popup.h"

#include <functional>

namespace tarvel {

class PopupOpenMiserie : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)

public:
    static inline const QString BACK_LABEL = QStringLiteral("Ga terug");

    PopupOpenMiserie(ViewConstants& vc, PopUpManager& manager, QObject* parent = nullptr);

    // Moves the player's hand, in hand order, into the card row.
    void showCards(Player* player);
    void resize() override;
    Player* player() const { return player_; }

    QString backLabel() const { return BACK_LABEL; }
    void setBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }

    // btnBack.
    Q_INVOKABLE void back();

private:
    Player* player_ = nullptr;
    std::function<void()> backHandler_;
};

} // namespace tarvel
