/*
 * Takes the notice's number as a Melding input before the text is printed, both while one
 * InputScope is open.
 */
#include "party/SaveNotices.h"

#include "base/ViewConstants.h"
#include "table/TableContext.h"
#include "table/TableMain.h"

namespace tarvel {

void printSaveNotice(TableContext& context, SaveNotice notice)
{
    const InputScope input(context.vc().inputs);
    input.take({InputKind::Melding, {static_cast<double>(notice)}});
    context.table().print(saveNoticeText(notice), false);
}

} // namespace tarvel
