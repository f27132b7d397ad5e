// Switches between the named screens; the view fades from one to the next.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

namespace tarvel {

class ScreenNavigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(QObject* currentScreenObject READ currentScreenObject NOTIFY currentScreenChanged)

public:
    explicit ScreenNavigator(QObject* parent = nullptr);

    // The screen stays its owner's; onShown runs every time it is shown.
    void addScreen(const QString& name, QObject* screen, std::function<void()> onShown = {});
    // An unknown name changes nothing.
    Q_INVOKABLE void showScreen(const QString& name);
    // Not invokable from the views: a returned object without a parent would pass to the
    // script engine's ownership.
    QObject* screen(const QString& name) const;

    QString currentScreen() const { return current_; }
    QObject* currentScreenObject() const { return screen(current_); }

signals:
    void currentScreenChanged();

private:
    struct Entry {
        QObject* screen = nullptr;
        std::function<void()> onShown;
    };
    std::map<QString, Entry> screens_;
    QString current_;
};

} // namespace tarvel
