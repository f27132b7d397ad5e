/*
 * Keeps the latest game result and turns it into string lists for a view; show() and hide() both
 * report through the one changed() signal.
 */
#include "ui/ResultBanner.h"

namespace tarvel {

void ResultBanner::show(rules::GameResult result)
{
    result_ = std::move(result);
    shown_ = true;
    emit changed();
}

void ResultBanner::hide()
{
    // A second hide() emits nothing. The result is kept, so names and totals still answer after
    // hiding.
    if (!shown_)
        return;
    shown_ = false;
    emit changed();
}

QStringList ResultBanner::names() const
{
    return QStringList(result_.names.begin(), result_.names.end());
}

QStringList ResultBanner::points() const
{
    QStringList texts;
    for (const int points : result_.points)
        texts << rules::puntenTekst(points);
    return texts;
}

QStringList ResultBanner::totals() const
{
    QStringList texts;
    for (const int total : result_.totals)
        texts << QString::number(total);
    return texts;
}

} // namespace tarvel
