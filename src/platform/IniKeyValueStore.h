// The settings store on disk: one INI file per store in a given folder, one INI group per
// record. A file that cannot be read as settings is moved aside, never deleted; a folder that
// cannot be written leaves the store working in memory for the rest of the run.
#pragma once

#include "platform/KeyValueStore.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>

namespace platform {

class IniKeyValueStore final : public KeyValueStore {
public:
    // The app passes its application-data folder; tests pass a temporary one.
    explicit IniKeyValueStore(QString folder);

    // Uses <folder>/<name>.ini. False when nothing can be kept on disk (the store then lives
    // in memory only).
    bool open(const QString& name) override;
    std::optional<QVariantMap> record(const QString& key) const override;
    void putRecord(const QString& key, const QVariantMap& record) override;
    bool flush() override;

    QString filePath() const { return filePath_; }
    // Where the last broken store file was moved (at open, or at a flush that found it damaged
    // since), or empty when none was.
    QString movedAsidePath() const { return movedAsidePath_; }

private:
    // Every record as text, as a save writes it.
    using StoredText = std::map<QString, std::map<QString, QString>>;

    bool prepareFolder();
    bool isReadableAsSettings() const;
    bool moveAside();
    void readRecords();
    std::optional<QByteArray> fileBytes() const;
    StoredText storedText() const;
    // Notes what the file holds now, after reading or writing all of the records.
    void noteFileAgrees();
    void warnOnce(const QString& message);

    QString folder_;
    QString filePath_;
    QString movedAsidePath_;
    std::map<QString, QVariantMap> records_;
    // The file's bytes when it last held exactly the records agreedText_ gives; none when unknown.
    std::optional<QByteArray> agreedBytes_;
    StoredText agreedText_;
    bool onDisk_ = false;
    bool warned_ = false;
};

} // namespace platform
