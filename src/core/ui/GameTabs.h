// The tab bar of the game screen: three buttons, exactly one of the three panels visible, the
// message log at first.
#pragma once

#include <QObject>
#include <QString>

namespace tarvel {

class TabScore;

class GameTabs : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString berichtenLabel READ berichtenLabel CONSTANT)
    Q_PROPERTY(QString scoreLabel READ scoreLabel CONSTANT)
    Q_PROPERTY(QString toolsLabel READ toolsLabel CONSTANT)
    Q_PROPERTY(bool berichtenVisible READ berichtenVisible NOTIFY currentTabChanged)
    Q_PROPERTY(bool scoreVisible READ scoreVisible NOTIFY currentTabChanged)
    Q_PROPERTY(bool toolsVisible READ toolsVisible NOTIFY currentTabChanged)
    Q_PROPERTY(int spacing READ spacing CONSTANT)

public:
    enum class Tab { Berichten, Score, Tools };

    static inline const QString BERICHTEN_LABEL = QStringLiteral("Berichten");
    static inline const QString SCORE_LABEL = QStringLiteral("Score");
    static inline const QString TOOLS_LABEL = QStringLiteral("Hulpmiddelen");
    static constexpr int SPACING = 5;

    explicit GameTabs(TabScore& score, QObject* parent = nullptr);

    QString berichtenLabel() const { return BERICHTEN_LABEL; }
    QString scoreLabel() const { return SCORE_LABEL; }
    QString toolsLabel() const { return TOOLS_LABEL; }
    Tab currentTab() const { return current_; }
    bool berichtenVisible() const { return current_ == Tab::Berichten; }
    bool scoreVisible() const { return current_ == Tab::Score; }
    bool toolsVisible() const { return current_ == Tab::Tools; }
    int spacing() const { return SPACING; }

    Q_INVOKABLE void openBerichten();
    // Also scrolls the score sheet to its newest row.
    Q_INVOKABLE void openScore();
    Q_INVOKABLE void openTools();

signals:
    void currentTabChanged();

private:
    void show(Tab tab);

    TabScore& score_;
    Tab current_ = Tab::Berichten;
};

} // namespace tarvel
