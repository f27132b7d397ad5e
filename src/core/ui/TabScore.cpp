#include "ui/TabScore.h"

namespace tarvel {

TabScore::TabScore(QObject* parent) : QAbstractListModel(parent) {}

QString TabScore::limitString(const QString& value)
{
    if (value.size() >= COLUMN_CHARACTERS)
        return value.left(COLUMN_CHARACTERS);
    const int tabs = MAX_TABS - static_cast<int>(value.size()) / CHARACTERS_PER_TAB;
    return value + QString(tabs, QLatin1Char('\t'));
}

void TabScore::addNames(const QString& name1, const QString& name2, const QString& name3,
                        const QString& name4)
{
    addRow({name1, name2, name3, name4});
}

void TabScore::addItem(const PointsObject& points)
{
    addRow({QString::number(points.speler1), QString::number(points.speler2), QString::number(points.speler3),
            QString::number(points.speler4)});
}

void TabScore::addRow(const QStringList& columns)
{
    QString row;
    for (const QString& column : columns)
        row += limitString(column);
    const int index = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), index, index);
    rows_.append(row);
    endInsertRows();
    scrollNaarLaatste();
}

void TabScore::scrollNaarLaatste()
{
    if (!rows_.isEmpty())
        emit scrollToIndex(static_cast<int>(rows_.size()) - 1);
}

void TabScore::setListHeight(double height)
{
    if (height == listHeight_)
        return;
    listHeight_ = height;
    emit listHeightChanged();
}

int TabScore::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant TabScore::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(rows_.size()))
        return {};
    if (role == Qt::DisplayRole || role == TextRole)
        return rows_[index.row()];
    return {};
}

QHash<int, QByteArray> TabScore::roleNames() const
{
    return {{TextRole, "text"}};
}

}  // namespace tarvel
