/*
 * Backs a flat list model whose row and scroll notices depend on watcher counts, which Qt's
 * connectNotify and disconnectNotify keep current as listeners come and go.
 */
#include "ui/ListTab.h"

#include <QMetaMethod>

namespace tarvel {

ListTab::ListTab(QString title, QObject* parent) : QAbstractListModel(parent), title_(std::move(title)) {}

void ListTab::setListHeight(double height)
{
    if (height == listHeight_)
        return;
    listHeight_ = height;
    emit listHeightChanged();
}

int ListTab::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a line of the list, and lines have no children.
    return parent.isValid() ? 0 : lineCount();
}

void ListTab::scrollTo(int row)
{
    if (watchers_.scrollWatched())
        emit scrollToIndex(row);
}

void ListTab::connectNotify(const QMetaMethod& signal)
{
    watchers_.connected(signal);
}

void ListTab::disconnectNotify(const QMetaMethod& signal)
{
    watchers_.disconnected(signal);
}

} // namespace tarvel
