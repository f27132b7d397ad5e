// A persistent named store of records (a record is a map of keys to values) with an explicit flush.
#pragma once

#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>

namespace platform {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // Binds the store of this name; false when no store can be had at all.
    virtual bool open(const QString& name) = 0;
    virtual std::optional<QVariantMap> record(const QString& key) const = 0;
    virtual void putRecord(const QString& key, const QVariantMap& record) = 0;
    // Writes everything to disk now; false when that failed (the values stay in memory).
    virtual bool flush() = 0;
};

// Keeps everything in memory; counts flushes so tests can see every write reach the "disk".
class MemoryKeyValueStore final : public KeyValueStore {
public:
    bool open(const QString& name) override;
    std::optional<QVariantMap> record(const QString& key) const override;
    void putRecord(const QString& key, const QVariantMap& record) override;
    bool flush() override;

    QString name() const { return name_; }
    int flushCount() const { return flushCount_; }
    // What the last flush wrote, as the disk would hold it.
    std::optional<QVariantMap> flushedRecord(const QString& key) const;
    void setFailFlush(bool fail) { failFlush_ = fail; }

private:
    QString name_;
    std::map<QString, QVariantMap> records_;
    std::map<QString, QVariantMap> flushed_;
    int flushCount_ = 0;
    bool failFlush_ = false;
};

} // namespace platform
