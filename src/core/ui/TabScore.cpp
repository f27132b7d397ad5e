/*
 * Keeps the score table as rows of text in which tabs pad each column to its width. Names and
 * totals both go through appendColumn() and addRow(), which appends the row and scrolls to it. For
 * a view that wants separate cells, columnsOf() takes such a row apart again, so it must follow
 * the same padding rule as appendColumn().
 */
#include "ui/TabScore.h"

#include <array>
#include <charconv>

namespace tarvel {

TabScore::TabScore(QObject* parent) : ListTab(TITLE, parent) {}

template <typename Text> void TabScore::appendColumn(QString& row, Text value)
{
    // A value that fills the column is cut and gets no tab; columnsOf() knows such a column by its
    // length alone.
    if (value.size() >= COLUMN_CHARACTERS) {
        row.append(value.left(COLUMN_CHARACTERS));
        return;
    }
    // Whole division: each full CHARACTERS_PER_TAB characters of the value save one tab, and a
    // remainder saves none.
    const int tabs = MAX_TABS - static_cast<int>(value.size()) / CHARACTERS_PER_TAB;
    row.append(value);
    row.resize(row.size() + tabs, QLatin1Char('\t'));
}

QString TabScore::limitString(const QString& value)
{
    QString column;
    appendColumn(column, QStringView(value));
    return column;
}

// While both values are shorter than a column, "Jan", two tabs, "12" and a tab give "Jan" and
// "12"; the closing tabs add no empty column.
QStringList TabScore::columnsOf(QStringView row)
{
    QStringList columns;
    qsizetype at = 0;
    while (at < row.size()) {
        qsizetype end = at;
        // A column ends at a tab, at its full width or at the end of the row, whichever comes
        // first.
        while (end < row.size() && end - at < COLUMN_CHARACTERS && row[end] != QLatin1Char('\t'))
            ++end;
        columns.append(row.mid(at, end - at).toString());
        // Only a column shorter than its room is followed by tabs; after a cut one, a tab
        // begins the next, empty column.
        const bool cut = end - at == COLUMN_CHARACTERS;
        at = end;
        while (!cut && at < row.size() && row[at] == QLatin1Char('\t'))
            ++at;
    }
    return columns;
}

void TabScore::addNames(const QString& name1, const QString& name2, const QString& name3,
                        const QString& name4)
{
    QString row;
    for (const QString* name : {&name1, &name2, &name3, &name4})
        appendColumn(row, QStringView(*name));
    addRow(std::move(row));
}

void TabScore::addItem(const PointsObject& points)
{
    // A row after every game: its four totals are written straight into it.
    QString row;
    row.reserve(ROW_CHARACTERS);
    for (const int total : {points.speler1, points.speler2, points.speler3, points.speler4}) {
        std::array<char, NUMBER_CHARACTERS> digits{};
        // to_chars writes no closing zero, so the length comes from the end pointer. The lowest
        // int, -2147483648, needs 11 characters.
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), total).ptr;
        appendColumn(row, QLatin1StringView(digits.data(), end - digits.data()));
    }
    addRow(std::move(row));
}

void TabScore::addRow(QString row)
{
    appendLine(lineCount(), [&] { rows_.append(std::move(row)); });
    scrollNaarLaatste();
}

void TabScore::scrollNaarLaatste()
{
    // Without rows the last index would be -1.
    if (!rows_.isEmpty())
        scrollTo(lineCount() - 1);
}

QVariant TabScore::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(rows_.size()))
        return {};
    if (role == Qt::DisplayRole || role == TextRole)
        return rows_[index.row()];
    // Split on each request; only the joined text is stored.
    if (role == ColumnsRole)
        return columnsOf(rows_[index.row()]);
    return {};
}

QHash<int, QByteArray> TabScore::roleNames() const
{
    return {{TextRole, "text"}, {ColumnsRole, "columns"}};
}

} // namespace tarvel
