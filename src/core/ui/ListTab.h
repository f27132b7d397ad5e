// The common part of the two list tabs under the table, the message log and the score sheet:
// a list that only grows, its lines 30 high with a left margin of 10, as high as the stage
// below the tab bar, with a smooth scroll to the line asked for. A table without a view tells
// nobody of its rows or its scrolls.
#pragma once

#include "ui/ListWatchers.h"

#include <QAbstractListModel>
#include <QString>

namespace tarvel {

class ListTab : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY listHeightChanged)
    Q_PROPERTY(int itemHeight READ itemHeight CONSTANT)
    Q_PROPERTY(int itemLeftMargin READ itemLeftMargin CONSTANT)
    Q_PROPERTY(double scrollSeconds READ scrollSeconds CONSTANT)

public:
    static constexpr int ITEM_HEIGHT = 30;
    static constexpr int ITEM_LEFT_MARGIN = 10;
    static constexpr double SCROLL_SECONDS = 0.3;

    QString title() const { return title_; }
    double listHeight() const { return listHeight_; }
    void setListHeight(double height);
    int itemHeight() const { return ITEM_HEIGHT; }
    int itemLeftMargin() const { return ITEM_LEFT_MARGIN; }
    double scrollSeconds() const { return SCROLL_SECONDS; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

signals:
    void listHeightChanged();
    // The view scrolls to this row over scrollSeconds.
    void scrollToIndex(int index);

protected:
    ListTab(QString title, QObject* parent);

    // How many lines the list holds.
    virtual int lineCount() const = 0;
    // Appends line row, the last, by append(), telling the views that watch of it.
    template <typename Append> void appendLine(int row, Append&& append)
    {
        const bool watched = watchers_.rowsWatched();
        if (watched)
            beginInsertRows(QModelIndex(), row, row);
        append();
        if (watched)
            endInsertRows();
    }
    // Asks the views to scroll to the row.
    void scrollTo(int row);

    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    QString title_;
    double listHeight_ = 0;
    ListWatchers watchers_{QMetaMethod::fromSignal(&ListTab::scrollToIndex)};
};

} // namespace tarvel
