// The information panel of the tools tab: who made the game, its version, a good wish, and
// the keys that play it.
#pragma once

#include "ui/Popup.h"

#include <QStringList>

namespace tarvel {

class PopupInfo : public Popup {
    Q_OBJECT
    // Editable in the view, but edits are not kept.
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(double textWidth READ textWidth NOTIFY sizeChanged)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)

public:
    static inline const QString DEVELOPER_LINE = QStringLiteral("Tarvel, een kaartspel van het Tarvel-team");
    static inline const QString PAGE_LINE =
        QStringLiteral("Meer over het spel staat op de webpagina van Tarvel.");
    static inline const QString VERSION_PREFIX = QStringLiteral("Deze versie is ");
    static inline const QString WISH_LINE = QStringLiteral("Veel speelplezier!");
    // Under the wish, after an empty line.
    static inline const QStringList KEYS_LINES{
        QStringLiteral("Spelen met het toetsenbord:"),
        QStringLiteral("Pijltje links of rechts, Home, End: een kaart kiezen"),
        QStringLiteral("Enter of spatie: de gekozen kaart leggen"),
        QStringLiteral("1, 2 en 3: Berichten, Score en Hulpmiddelen"),
        QStringLiteral("Tab en de pijltjes: naar een andere knop"),
        QStringLiteral("Escape: Nee, Annuleer of Ga terug")};
    static inline const QString BACK_LABEL = QStringLiteral("Ga terug");
    static constexpr double MAX_TEXT_WIDTH = 500;

    PopupInfo(ViewConstants& vc, PopUpManager& manager, QObject* parent = nullptr);

    QString text() const;
    // 500 wide, or the stage's width on a stage 500 wide or less.
    double textWidth() const;
    QString backLabel() const { return BACK_LABEL; }
    bool verticalScroll() const override { return true; }

    Q_INVOKABLE void back();
};

} // namespace tarvel
