// The score sheet under the table: the four seat names, then one row of running totals per
// finished game, each row four tab-separated columns.
#pragma once

#include "ui/ListWatchers.h"
#include "records/PointsObject.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

namespace tarvel {

class TabScore : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY listHeightChanged)
    Q_PROPERTY(int itemHeight READ itemHeight CONSTANT)
    Q_PROPERTY(int itemLeftMargin READ itemLeftMargin CONSTANT)
    Q_PROPERTY(double scrollSeconds READ scrollSeconds CONSTANT)

public:
    static inline const QString TITLE = QStringLiteral("Score");
    static constexpr int ITEM_HEIGHT = 30;
    static constexpr int ITEM_LEFT_MARGIN = 10;
    static constexpr double SCROLL_SECONDS = 0.3;
    // A column this long or longer is cut and runs into the next one without a tab.
    static constexpr int COLUMN_CHARACTERS = 12;
    static constexpr int CHARACTERS_PER_TAB = 4;
    static constexpr int MAX_TABS = 3;
    // A total's digits and sign, and a row of four columns at their longest.
    static constexpr int NUMBER_CHARACTERS = 12;
    static constexpr int ROW_CHARACTERS = 4 * COLUMN_CHARACTERS;

    enum Role { TextRole = Qt::UserRole + 1 };

    explicit TabScore(QObject* parent = nullptr);

    // One column of a row: the value, padded with tabs to line the columns up.
    static QString limitString(const QString& value);

    void addNames(const QString& name1, const QString& name2, const QString& name3, const QString& name4);
    void addItem(const PointsObject& points);
    // The view scrolls to the last row over scrollSeconds.
    Q_INVOKABLE void scrollNaarLaatste();

    const QStringList& scoreList() const { return rows_; }

    QString title() const { return TITLE; }
    double listHeight() const { return listHeight_; }
    void setListHeight(double height);
    int itemHeight() const { return ITEM_HEIGHT; }
    int itemLeftMargin() const { return ITEM_LEFT_MARGIN; }
    double scrollSeconds() const { return SCROLL_SECONDS; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void listHeightChanged();
    void scrollToIndex(int index);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    // Appends one column to a row as limitString makes it.
    template <typename Text> static void appendColumn(QString& row, Text value);
    void addRow(QString row);

    QStringList rows_;
    double listHeight_ = 0;
    ListWatchers watchers_{QMetaMethod::fromSignal(&TabScore::scrollToIndex)};
};

} // namespace tarvel
