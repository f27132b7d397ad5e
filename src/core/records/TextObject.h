// One line of the message log, as it was printed.
#pragma once

#include <QString>

namespace tarvel {

struct TextObject {
    QString text;
    // False for remarks meant for the human alone.
    bool publiek = true;
    // When it was printed, in the table's virtual milliseconds, so a replayed party logs the same.
    double time = 0;
};

} // namespace tarvel
