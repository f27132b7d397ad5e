#include "platform/PermanentText.h"

#include <algorithm>

namespace platform {

QString permanentText(QStringView text)
{
    // Never given back: the texts are few and live as long as the tables that copy them.
    auto* characters = new QChar[static_cast<std::size_t>(text.size()) + 1];
    std::copy(text.begin(), text.end(), characters);
    characters[text.size()] = QChar();
    return QString::fromRawData(characters, text.size());
}

} // namespace platform
