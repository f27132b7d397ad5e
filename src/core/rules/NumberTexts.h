// Small whole numbers as the messages and labels write them, the way QString::number does: the
// suits, a count of tricks, a bid. Each bidding question and every trick writes some, so those
// texts are made once; any other number is written when asked.
#pragma once

#include <QString>

namespace tarvel::rules {

QString numberText(int n);

} // namespace tarvel::rules
