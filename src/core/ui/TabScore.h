// The score sheet under the table: the four seat names, then one row of running totals per
// finished game, each row four tab-separated columns. The view shows a row's columns side by
// side in cells of their own, since tabs line them up only at a font's tab stops.
#pragma once

#include "records/PointsObject.h"
#include "ui/ListTab.h"

#include <QString>
#include <QStringList>

namespace tarvel {

class TabScore final : public ListTab {
    Q_OBJECT

public:
    static inline const QString TITLE = QStringLiteral("Score");
    // A column this long or longer is cut and runs into the next one without a tab.
    static constexpr int COLUMN_CHARACTERS = 12;
    static constexpr int CHARACTERS_PER_TAB = 4;
    static constexpr int MAX_TABS = 3;
    // A total's digits and sign, and a row of four columns at their longest.
    static constexpr int NUMBER_CHARACTERS = 12;
    static constexpr int ROW_CHARACTERS = 4 * COLUMN_CHARACTERS;

    enum Role { TextRole = Qt::UserRole + 1, ColumnsRole };

    explicit TabScore(QObject* parent = nullptr);

    // One column of a row: the value, padded with tabs to line the columns up.
    static QString limitString(const QString& value);
    // The four columns of a row, read back from its text: a column ends at its tabs, or after
    // 12 characters when it was cut.
    static QStringList columnsOf(QStringView row);

    void addNames(const QString& name1, const QString& name2, const QString& name3, const QString& name4);
    void addItem(const PointsObject& points);
    // The view scrolls to the last row over scrollSeconds.
    Q_INVOKABLE void scrollNaarLaatste();

    const QStringList& scoreList() const { return rows_; }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    int lineCount() const override { return static_cast<int>(rows_.size()); }
    // Appends one column to a row as limitString makes it.
    template <typename Text> static void appendColumn(QString& row, Text value);
    void addRow(QString row);

    QStringList rows_;
};

} // namespace tarvel
