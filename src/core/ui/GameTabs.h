// The tab bar of the game screen and the three panels under it: where the bar lies, its three
// buttons, and which panel shows, exactly one at a time, the message log at first. The panels
// come once, when the game screen builds its controls.
#pragma once

#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tarvel {

class GameTabs : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString berichtenLabel READ berichtenLabel CONSTANT)
    Q_PROPERTY(QString scoreLabel READ scoreLabel CONSTANT)
    Q_PROPERTY(QString toolsLabel READ toolsLabel CONSTANT)
    Q_PROPERTY(bool berichtenVisible READ berichtenVisible NOTIFY currentTabChanged)
    Q_PROPERTY(bool scoreVisible READ scoreVisible NOTIFY currentTabChanged)
    Q_PROPERTY(bool toolsVisible READ toolsVisible NOTIFY currentTabChanged)
    // Where the bar and the panels lie on the game screen; the buttons share the bar's width.
    Q_PROPERTY(double barY READ barY CONSTANT)
    Q_PROPERTY(double barWidth READ barWidth CONSTANT)
    Q_PROPERTY(double barGap READ barGap CONSTANT)
    Q_PROPERTY(double panelsY READ panelsY CONSTANT)
    // Null until the game screen has built them.
    Q_PROPERTY(QObject* berichten READ berichten NOTIFY panelsChanged)
    Q_PROPERTY(QObject* score READ score NOTIFY panelsChanged)
    Q_PROPERTY(QObject* tools READ tools NOTIFY panelsChanged)

public:
    enum class Tab { Berichten, Score, Tools };

    static inline const QString BERICHTEN_LABEL = QStringLiteral("Berichten");
    static inline const QString SCORE_LABEL = QStringLiteral("Score");
    static inline const QString TOOLS_LABEL = QStringLiteral("Hulpmiddelen");
    static constexpr double BAR_Y = 480;
    // The white strip behind the buttons is as wide as the bar.
    static constexpr double BAR_WIDTH = 450;
    static constexpr double BAR_GAP = 5;
    static constexpr double PANELS_Y = BAR_Y + 60;

    explicit GameTabs(QObject* parent = nullptr);
    ~GameTabs() override;

    // The three panels, once; their lists reach from the panels' top to the stage's bottom.
    void setPanels(std::unique_ptr<TabBerichten> berichten, std::unique_ptr<TabScore> score,
                   std::unique_ptr<TabTools> tools, double stageHeight);
    TabBerichten* berichten() const { return berichten_.get(); }
    TabScore* score() const { return score_.get(); }
    TabTools* tools() const { return tools_.get(); }
    // The stage took a new height: the lists follow.
    void setStageHeight(double height);

    QString berichtenLabel() const { return BERICHTEN_LABEL; }
    QString scoreLabel() const { return SCORE_LABEL; }
    QString toolsLabel() const { return TOOLS_LABEL; }
    Tab currentTab() const { return current_; }
    bool berichtenVisible() const { return current_ == Tab::Berichten; }
    bool scoreVisible() const { return current_ == Tab::Score; }
    bool toolsVisible() const { return current_ == Tab::Tools; }
    double barY() const { return BAR_Y; }
    double barWidth() const { return BAR_WIDTH; }
    double barGap() const { return BAR_GAP; }
    double panelsY() const { return PANELS_Y; }

    Q_INVOKABLE void openBerichten();
    // Also scrolls the score sheet to its newest row, even when it shows already.
    Q_INVOKABLE void openScore();
    Q_INVOKABLE void openTools();

signals:
    void currentTabChanged();
    void panelsChanged();

private:
    // The one place that changes current_; going round it would leave the bound views without a
    // notice.
    void show(Tab tab);

    std::unique_ptr<TabBerichten> berichten_;
    std::unique_ptr<TabScore> score_;
    std::unique_ptr<TabTools> tools_;
    Tab current_ = Tab::Berichten;
};

} // namespace tarvel
