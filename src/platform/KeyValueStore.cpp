/*
 * Puts change one map, and a successful flush copies it whole to a second, so a flushed record
 * stays as it was until the next successful flush.
 */
#include "platform/KeyValueStore.h"

namespace platform {

bool MemoryKeyValueStore::open(const QString& name)
{
    name_ = name;
    return true;
}

std::optional<QVariantMap> MemoryKeyValueStore::record(const QString& key) const
{
    const auto it = records_.find(key);
    if (it == records_.end())
        return std::nullopt;
    return it->second;
}

void MemoryKeyValueStore::putRecord(const QString& key, const QVariantMap& record)
{
    records_[key] = record;
}

bool MemoryKeyValueStore::flush()
{
    // Counted before the failure test, so a failed flush counts too.
    ++flushCount_;
    if (failFlush_)
        return false;
    flushed_ = records_;
    return true;
}

std::optional<QVariantMap> MemoryKeyValueStore::flushedRecord(const QString& key) const
{
    const auto it = flushed_.find(key);
    if (it == flushed_.end())
        return std::nullopt;
    return it->second;
}

} // namespace platform
