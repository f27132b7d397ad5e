#include "ui/TabBerichten.h"

#include "base/ViewConstants.h"
#include "platform/Scheduler.h"
#include "ui/PopUpManager.h"
#include "ui/PopupMessage.h"

#include <QMetaMethod>

namespace tarvel {

TabBerichten::TabBerichten(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : QAbstractListModel(parent), vc_(vc), manager_(manager)
{
}

void TabBerichten::print(const QString& text, bool publiek)
{
    const double now = vc_.scheduler != nullptr ? vc_.scheduler->now() : 0;
    const int row = static_cast<int>(lines_.size());
    // A line is only ever appended, so no row that was handed out moves: the notices are for
    // whoever shows the rows, and a table without a view skips them.
    const bool watched = watchers_.rowsWatched();
    if (watched)
        beginInsertRows(QModelIndex(), row, row);
    lines_.push_back(TextObject{text, publiek, now});
    if (watched)
        endInsertRows();
    if (printHook_)
        printHook_(lines_.back());
    if (watchers_.scrollWatched())
        emit scrollToIndex(row);
}

void TabBerichten::connectNotify(const QMetaMethod& signal)
{
    watchers_.connected(signal);
}

void TabBerichten::disconnectNotify(const QMetaMethod& signal)
{
    watchers_.disconnected(signal);
}

void TabBerichten::setCurrentIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(lines_.size()))
        index = NO_SELECTION;
    if (index == currentIndex_)
        return;
    currentIndex_ = index;
    emit currentIndexChanged();
    if (index == NO_SELECTION)
        return;
    const QString text = lines_[static_cast<std::size_t>(index)].text;
    manager_.addPopUp(std::make_unique<PopupMessage>(vc_, manager_, text, [this] { clearSelection(); }));
}

void TabBerichten::setListHeight(double height)
{
    if (height == listHeight_)
        return;
    listHeight_ = height;
    emit listHeightChanged();
}

int TabBerichten::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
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
