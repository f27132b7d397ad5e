// The settings store on disk: one INI file per store name under the application data folder,
// one group per record. A file that cannot be read as settings is moved aside, never deleted.
#pragma once

#include "platform/KeyValueStore.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace tarvel {

class QSettingsStore final : public platform::KeyValueStore {
public:
    // folder: where the files go; empty means the application data folder.
    explicit QSettingsStore(QString folder = {});
    ~QSettingsStore() override;

    bool open(const QString& name) override;
    std::optional<QVariantMap> record(const QString& key) const override;
    void putRecord(const QString& key, const QVariantMap& record) override;
    bool flush() override;

    QString fileName() const { return fileName_; }

private:
    QString folder_;
    QString fileName_;
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tarvel
