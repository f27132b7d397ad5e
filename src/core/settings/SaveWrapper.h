// Opens the game's settings store, tells a new store from an existing one, and flushes it.
// The settings live in one record of that store; this class keeps the record and reads its
// values back in the type they were written with, whatever the store did to them on disk.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace platform {
class KeyValueStore;
}

namespace tarvel {

class SaveWrapper {
public:
    // The one record of the store that holds every setting.
    static inline const QString RECORD_KEY = QStringLiteral("mySave");

    explicit SaveWrapper(platform::KeyValueStore& store);
    SaveWrapper(const SaveWrapper&) = delete;
    SaveWrapper& operator=(const SaveWrapper&) = delete;

    // Binds the named store. A store that already holds the record counts as existing and
    // onLoaded runs; otherwise the store is new: it gets an empty record and onCreatedNew runs.
    void init(const QString& name, const std::function<void()>& onCreatedNew,
              const std::function<void()>& onLoaded = {});
    // Flushes the store now. A failed flush is not retried: the values stay in memory.
    bool updateLocalCopy(const std::function<void(bool)>& onSaveComplete = {});

    // The record as the game last wrote it.
    const QVariantMap& data() const { return data_; }
    bool isOpen() const { return open_; }

    // Puts one value into the record (and so into the store), without flushing.
    void put(const QString& key, const QVariant& value);
    bool contains(const QString& key) const { return data_.contains(key); }
    // Typed reads. Absent: a null text, false, not-a-number. A value that cannot be read as the
    // asked type (a text "abc" for a real) reads as if it were absent.
    QString text(const QString& key) const;
    bool flag(const QString& key) const;
    double real(const QString& key) const;

private:
    platform::KeyValueStore& store_;
    QVariantMap data_;
    bool open_ = false;
};

} // namespace tarvel
