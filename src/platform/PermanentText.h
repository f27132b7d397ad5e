// Texts made once for the whole program (the cards' names, the small numbers) that every table
// copies into its messages. An ordinary QString counts its copies in a shared number, and
// tables on several threads (the simulation) would then fight over that one memory place with
// every copy; a permanent text is never counted, so its copies cost nothing to share.
#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// The characters are kept for as long as the program runs; copies of the result share them.
QString permanentText(QStringView text);

} // namespace platform
