// After "Start", when a party was left unfinished: play on where it stopped, or begin anew
// (the old party stays in the history).
#pragma once

#include "ui/Popup.h"

#include <functional>

namespace tarvel {

class PopupVerderSpelen : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString verderLabel READ verderLabel CONSTANT)
    Q_PROPERTY(QString nieuwLabel READ nieuwLabel CONSTANT)

public:
    static inline const QString VERDER_LABEL = QStringLiteral("Verder spelen");
    static inline const QString NIEUW_LABEL = QStringLiteral("Nieuw spel");

    // spelletjes: the games the unfinished party has booked.
    PopupVerderSpelen(ViewConstants& vc, PopUpManager& manager, int spelletjes, std::function<void()> verder,
                      std::function<void()> nieuw, QObject* parent = nullptr);

    QString text() const;
    QString verderLabel() const { return VERDER_LABEL; }
    QString nieuwLabel() const { return NIEUW_LABEL; }

    Q_INVOKABLE void verder();
    Q_INVOKABLE void nieuw();

private:
    int spelletjes_;
    std::function<void()> verder_;
    std::function<void()> nieuw_;
};

} // namespace tarvel
