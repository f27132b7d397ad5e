// What the QML views see of one table: its screens, its panels, its dialogs, its display
// layers, and the tab bar of the game screen. The table itself knows nothing of QML.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tarvel {

class TableMain;

class TableViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table's view is made by the entry object")
    Q_PROPERTY(QObject* navigator READ navigator CONSTANT)
    Q_PROPERTY(QObject* popupManager READ popupManager CONSTANT)
    Q_PROPERTY(QObject* screenJoin READ screenJoin CONSTANT)
    Q_PROPERTY(QObject* screenAnalytics READ screenAnalytics CONSTANT)
    // The game screen's panels, null until the table has built them.
    Q_PROPERTY(QObject* berichten READ berichten NOTIFY panelsChanged)
    Q_PROPERTY(QObject* score READ score NOTIFY panelsChanged)
    Q_PROPERTY(QObject* tools READ tools NOTIFY panelsChanged)
    Q_PROPERTY(QObject* tabs READ tabs NOTIFY panelsChanged)
    // The display layers, bottom to top: screens, dimming, dialogs' cards.
    Q_PROPERTY(QVariant contentNode READ contentNode CONSTANT)
    Q_PROPERTY(QVariant fuzzyNode READ fuzzyNode CONSTANT)
    Q_PROPERTY(QVariant overlayNode READ overlayNode CONSTANT)
    // The tab bar, as the tab view-model names it.
    Q_PROPERTY(QString berichtenLabel READ berichtenLabel CONSTANT)
    Q_PROPERTY(QString scoreLabel READ scoreLabel CONSTANT)
    Q_PROPERTY(QString toolsLabel READ toolsLabel CONSTANT)
    Q_PROPERTY(bool berichtenVisible READ berichtenVisible NOTIFY currentTabChanged)
    Q_PROPERTY(bool scoreVisible READ scoreVisible NOTIFY currentTabChanged)
    Q_PROPERTY(bool toolsVisible READ toolsVisible NOTIFY currentTabChanged)
    Q_PROPERTY(int spacing READ spacing CONSTANT)

public:
    explicit TableViewModel(TableMain& table, QObject* parent = nullptr);
    ~TableViewModel() override;

    QObject* navigator() const;
    QObject* popupManager() const;
    QObject* screenJoin() const;
    QObject* screenAnalytics() const;
    QObject* berichten() const;
    QObject* score() const;
    QObject* tools() const;
    QObject* tabs() { return berichten() != nullptr ? this : nullptr; }
    QVariant contentNode() const;
    QVariant fuzzyNode() const;
    QVariant overlayNode() const;

    QString berichtenLabel() const;
    QString scoreLabel() const;
    QString toolsLabel() const;
    bool berichtenVisible() const;
    bool scoreVisible() const;
    bool toolsVisible() const;
    int spacing() const;

    Q_INVOKABLE void openBerichten();
    Q_INVOKABLE void openScore();
    Q_INVOKABLE void openTools();

    // The panels appear a moment after the game screen first shows; look again.
    void checkPanels();

signals:
    void panelsChanged();
    void currentTabChanged();

private:
    TableMain& table_;
    QPointer<QObject> berichten_;
};

} // namespace tarvel
