/*
 * Renews moment, digits and text together, so they stay in step.
 */
#include "TranscriptMoment.h"

namespace tarvel {

void TranscriptMoment::change(double t)
{
    const double last = moment_;
    moment_ = t;
    char* const text = text_.data();
    // Digits of 1000.25 move on to 1000.5; a whole 1000 keeps none, so what follows is written
    // anew.
    if (moveDigits(digits_, last, t))
        length_ = static_cast<std::size_t>(writeDigits(text, digits_) - text);
    else
        length_ = static_cast<std::size_t>(writeNumberKeepingDigits(text, t, digits_) - text);
}

} // namespace tarvel
