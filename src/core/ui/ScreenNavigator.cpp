/*
 * Maps names to screens and their callbacks; a switch first announces the new current name, then
 * runs that screen's onShown.
 */
#include "ui/ScreenNavigator.h"

namespace tarvel {

ScreenNavigator::ScreenNavigator(QObject* parent) : QObject(parent) {}

void ScreenNavigator::addScreen(const QString& name, QObject* screen, std::function<void()> onShown)
{
    screens_[name] = Entry{screen, std::move(onShown)};
}

void ScreenNavigator::showScreen(const QString& name)
{
    const auto it = screens_.find(name);
    if (it == screens_.end())
        return;
    // Showing the current screen again emits no signal but still runs its onShown.
    if (name != current_) {
        current_ = name;
        emit currentScreenChanged();
    }
    if (it->second.onShown)
        it->second.onShown();
}

QObject* ScreenNavigator::screen(const QString& name) const
{
    const auto it = screens_.find(name);
    // Also null before the first showScreen(), unless a screen was added under an empty name.
    return it == screens_.end() ? nullptr : it->second.screen;
}

} // namespace tarvel
