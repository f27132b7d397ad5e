/*
 * Sorts each connected or disconnected signal into the row count or the scroll count; other
 * signals change neither.
 */
#include "ui/ListWatchers.h"

#include <QAbstractItemModel>

namespace tarvel {

namespace {
bool tellsOfNewRows(const QMetaMethod& signal)
{
    static const QMetaMethod aboutToInsert =
        QMetaMethod::fromSignal(&QAbstractItemModel::rowsAboutToBeInserted);
    static const QMetaMethod inserted = QMetaMethod::fromSignal(&QAbstractItemModel::rowsInserted);
    // A view that connects to both signals counts twice in rows_, so rows stay watched until both
    // connections are gone.
    return signal == aboutToInsert || signal == inserted;
}
} // namespace

void ListWatchers::connected(const QMetaMethod& signal)
{
    if (tellsOfNewRows(signal))
        ++rows_;
    else if (signal == scrollSignal_)
        ++scroll_;
}

void ListWatchers::disconnected(const QMetaMethod& signal)
{
    if (tellsOfNewRows(signal) && rows_ > 0)
        --rows_;
    else if (signal == scrollSignal_ && scroll_ > 0)
        --scroll_;
}

} // namespace tarvel
