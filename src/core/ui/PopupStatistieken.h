// The statistics of the games played on this device: per contract how often the human and the
// computer players played it and made it, the points the human won and lost with it, and the
// games, the average per game and the best and worst party.
#pragma once

#include "ui/Popup.h"
#include "ui/StatisticsSource.h"

#include <QStringList>
#include <QVariantList>

namespace tarvel {

class PopupStatistieken : public Popup {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    // One entry per contract: its name, and a line with its numbers.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    // The lines under the table: games, average, best and worst party.
    Q_PROPERTY(QStringList summary READ summary CONSTANT)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)

public:
    static inline const QString TITLE = QStringLiteral("Statistieken");
    static inline const QString BACK_LABEL = QStringLiteral("Ga terug");

    PopupStatistieken(ViewConstants& vc, PopUpManager& manager, PartyStatistics statistics,
                      QObject* parent = nullptr);

    QString title() const { return TITLE; }
    QVariantList rows() const;
    QStringList summary() const;
    QString backLabel() const { return BACK_LABEL; }
    bool verticalScroll() const override { return true; }
    // The contract's name as the table calls it.
    static QString contractName(const QString& mode);

    Q_INVOKABLE void back();

private:
    PartyStatistics statistics_;
};

} // namespace tarvel
