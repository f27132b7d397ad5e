#include "platform/PermanentText.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

QString permanentText(QStringView text)
{
    // Kept for the program's life, never given back: the texts are few. The list is never
    // destroyed either, so no text outlives its characters while the program shuts down.
    static std::mutex guard;
    static auto* const kept = new std::vector<std::unique_ptr<QChar[]>>;
    auto characters = std::make_unique<QChar[]>(static_cast<std::size_t>(text.size()) + 1);
    std::copy(text.begin(), text.end(), characters.get());
    const QChar* const stored = characters.get();
    const std::lock_guard lock(guard);
    kept->push_back(std::move(characters));
    return QString::fromRawData(stored, text.size());
}

} // namespace platform
