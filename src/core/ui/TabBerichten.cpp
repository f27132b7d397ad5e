/*
 * Keeps the printed messages as a list model and opens the selected one in a popup. print()
 * appends a line, passes it to the hook and scrolls to it. A selection runs through
 * setCurrentIndex(), which the popup's callback uses again to clear it.
 */
#include "ui/TabBerichten.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"
#include "platform/Scheduler.h"
#include "ui/PopUpManager.h"
#include "ui/PopupMessage.h"

namespace tarvel {

TabBerichten::TabBerichten(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : ListTab(TITLE, parent), vc_(vc), manager_(manager)
{
}

void TabBerichten::print(const QString& text, bool publiek)
{
    // Without a scheduler there is no clock, and the line gets time 0.
    const double now = vc_.scheduler != nullptr ? vc_.scheduler->now() : 0;
    // Taken before the append, so it is the new line's own index.
    const int row = lineCount();
    appendLine(row, [&] { lines_.push_back(TextObject{text, publiek, now}); });
    if (printHook_)
        printHook_(lines_.back());
    scrollTo(row);
}

void TabBerichten::setCurrentIndex(int index)
{
    const InputScope input(vc_.inputs);
    // An index outside the list counts as clearing the selection, so what follows sees a valid row
    // or -1.
    if (index < 0 || index >= static_cast<int>(lines_.size()))
        index = NO_SELECTION;
    if (index == currentIndex_)
        return;
    input.take({InputKind::Bericht, {static_cast<double>(index)}});
    currentIndex_ = index;
    emit currentIndexChanged();
    if (index == NO_SELECTION)
        return;
    const QString text = lines_[static_cast<std::size_t>(index)].text;
    // Clearing matters: while the index stays the same, selecting that line again would return
    // early and open nothing.
    manager_.addPopUp(std::make_unique<PopupMessage>(vc_, manager_, text, [this] { clearSelection(); }));
}

QVariant TabBerichten::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(lines_.size()))
        return {};
    const TextObject& line = lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case TextRole:
        return line.text;
    case PubliekRole:
        return line.publiek;
    default:
        return {};
    }
}

QHash<int, QByteArray> TabBerichten::roleNames() const
{
    return {{TextRole, "text"}, {PubliekRole, "publiek"}};
}

} // namespace tarvel
