// What the QML views see of one table: its screens and their names, the tab bar with its
// panels, its dialogs and its display layers. The table itself knows nothing of QML.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tarvel {

class Announcer;
class KeyboardPlay;
class TableMain;

class TableViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table's view is made by the entry object")
    Q_PROPERTY(QObject* navigator READ navigator CONSTANT)
    Q_PROPERTY(QObject* popupManager READ popupManager CONSTANT)
    Q_PROPERTY(QObject* screenJoin READ screenJoin CONSTANT)
    Q_PROPERTY(QObject* screenAnalytics READ screenAnalytics CONSTANT)
    // The names the navigator knows the three screens by.
    Q_PROPERTY(QString gameScreenName READ gameScreenName CONSTANT)
    Q_PROPERTY(QString joinScreenName READ joinScreenName CONSTANT)
    Q_PROPERTY(QString analyticsScreenName READ analyticsScreenName CONSTANT)
    // The game screen's tab bar; it tells when its panels are built.
    Q_PROPERTY(QObject* tabs READ tabs CONSTANT)
    // Over the table in the pause after a game.
    Q_PROPERTY(QObject* resultBanner READ resultBanner CONSTANT)
    // The display layers, bottom to top: screens, dimming, dialogs' cards.
    Q_PROPERTY(QVariant contentNode READ contentNode CONSTANT)
    Q_PROPERTY(QVariant fuzzyNode READ fuzzyNode CONSTANT)
    Q_PROPERTY(QVariant overlayNode READ overlayNode CONSTANT)
    // The human's hand from the keyboard.
    Q_PROPERTY(QObject* keys READ keys CONSTANT)
    // What a reader of the screen is told as the game goes on.
    Q_PROPERTY(QObject* announcer READ announcer CONSTANT)

public:
    explicit TableViewModel(TableMain& table, QObject* parent = nullptr);
    ~TableViewModel() override;

    QObject* navigator() const;
    QObject* popupManager() const;
    QObject* screenJoin() const;
    QObject* screenAnalytics() const;
    QString gameScreenName() const;
    QString joinScreenName() const;
    QString analyticsScreenName() const;
    QObject* tabs() const;
    QObject* resultBanner() const;
    QVariant contentNode() const;
    QVariant fuzzyNode() const;
    QVariant overlayNode() const;
    QObject* keys() const;
    QObject* announcer() const;
    KeyboardPlay& keyboardPlay() const { return *keys_; }

private:
    TableMain& table_;
    std::unique_ptr<KeyboardPlay> keys_;
    std::unique_ptr<Announcer> announcer_;
};

} // namespace tarvel
