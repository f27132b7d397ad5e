#include "rules/NumberTexts.h"

#include "platform/PermanentText.h"

#include <array>

namespace tarvel::rules {

namespace {
// From "no suit chosen" (-1) to a whole game's thirteen tricks.
constexpr int SMALLEST = -1;
constexpr int LARGEST = 13;
} // namespace

QString numberText(int n)
{
    static const auto texts = [] {
        std::array<QString, LARGEST - SMALLEST + 1> made;
        for (int i = SMALLEST; i <= LARGEST; ++i)
            made[static_cast<std::size_t>(i - SMALLEST)] = platform::permanentText(QString::number(i));
        return made;
    }();
    if (n < SMALLEST || n > LARGEST)
        return QString::number(n);
    return texts[static_cast<std::size_t>(n - SMALLEST)];
}

} // namespace tarvel::rules
