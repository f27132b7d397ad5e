// The banner over the table in the pause after a game: the contract, whether its side made it,
// and each seat's points of the game and running total. It shows from the score row to the
// gathering of the cards, asks for no click and holds up nothing.
#pragma once

#include "rules/ResultPhrases.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvel {

class ResultBanner : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString verdict READ verdict NOTIFY changed)
    Q_PROPERTY(bool made READ made NOTIFY changed)
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QStringList points READ points NOTIFY changed)
    Q_PROPERTY(QStringList totals READ totals NOTIFY changed)
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY changed)
    Q_PROPERTY(QString pointsHeader READ pointsHeader CONSTANT)
    Q_PROPERTY(QString totalsHeader READ totalsHeader CONSTANT)
    // The banner's top on the stage, over the table.
    Q_PROPERTY(double top READ top CONSTANT)

public:
    static inline const QString POINTS_HEADER = QStringLiteral("dit spel");
    static inline const QString TOTALS_HEADER = QStringLiteral("totaal");
    static constexpr double TOP = 110;

    explicit ResultBanner(QObject* parent = nullptr) : QObject(parent) {}

    void show(rules::GameResult result);
    void hide();

    bool shown() const { return shown_; }
    // The texts are made when a view asks: a table without a view never makes them.
    QString title() const { return rules::contractNaam(result_); }
    QString verdict() const { return rules::uitslagZin(result_); }
    bool made() const { return result_.made; }
    QStringList names() const;
    QStringList points() const;
    QStringList totals() const;
    QString spokenText() const { return shown_ ? rules::uitslagTekst(result_) : QString(); }
    QString pointsHeader() const { return POINTS_HEADER; }
    QString totalsHeader() const { return TOTALS_HEADER; }
    double top() const { return TOP; }

signals:
    void changed();

private:
    rules::GameResult result_;
    bool shown_ = false;
};

} // namespace tarvel
