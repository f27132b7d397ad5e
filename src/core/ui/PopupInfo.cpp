/*
 * Joins the fixed lines, the version and the key help into one text for a scrolling panel, and
 * closes the panel once back() has taken the answer.
 */
#include "ui/PopupInfo.h"

#include "base/InputJournal.h"
#include "base/ViewConstants.h"

#include <QStringList>

namespace tarvel {

PopupInfo::PopupInfo(ViewConstants& vc, PopUpManager& manager, QObject* parent)
    : Popup(vc, manager, QStringLiteral("PopupInfo"), parent)
{
}

QString PopupInfo::text() const
{
    // Each empty QString becomes an empty line in the joined text, so these entries set the blocks
    // apart.
    return (QStringList{DEVELOPER_LINE, PAGE_LINE, QString(), VERSION_PREFIX + ViewConstants::VERSION,
                        QString(), WISH_LINE, QString()} +
            KEYS_LINES)
        .join(QLatin1Char('\n'));
}

double PopupInfo::textWidth() const
{
    return width() <= MAX_TEXT_WIDTH ? width() : MAX_TEXT_WIDTH;
}

void PopupInfo::back()
{
    const InputScope input(vc_.inputs);
    if (!takeAnswer())
        return;
    input.take(InputKind::InfoTerug);
    close();
}

} // namespace tarvel
