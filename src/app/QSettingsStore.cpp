#include "QSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tarvel {

namespace {
// Marks a record that has no values yet, so that it still exists on disk.
const QString EMPTY_RECORD_MARK = QStringLiteral("recordExists");
}  // namespace

QSettingsStore::QSettingsStore(QString folder) : folder_(std::move(folder)) {}

QSettingsStore::~QSettingsStore()
{
    if (settings_)
        settings_->sync();
}

bool QSettingsStore::open(const QString& name)
{
    QString folder = folder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    fileName_ = QDir(folder).filePath(name + QStringLiteral(".ini"));
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    if (settings_->status() == QSettings::FormatError) {
        // Keep the unreadable file for whoever wants to look at it, and start afresh.
        settings_.reset();
        const QString aside =
            fileName_ + QStringLiteral(".unreadable-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
        if (!QFile::rename(fileName_, aside))
            return false;
        settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    }
    return settings_->status() == QSettings::NoError;
}

std::optional<QVariantMap> QSettingsStore::record(const QString& key) const
{
    if (!settings_ || !settings_->childGroups().contains(key))
        return std::nullopt;
    QVariantMap map;
    settings_->beginGroup(key);
    for (const QString& k : settings_->childKeys())
        if (k != EMPTY_RECORD_MARK)
            map.insert(k, settings_->value(k));
    settings_->endGroup();
    return map;
}

void QSettingsStore::putRecord(const QString& key, const QVariantMap& record)
{
    if (!settings_)
        return;
    settings_->beginGroup(key);
    settings_->remove(QString());
    for (auto it = record.begin(); it != record.end(); ++it)
        settings_->setValue(it.key(), it.value());
    // An empty record must still exist as a group after a flush.
    if (record.isEmpty())
        settings_->setValue(EMPTY_RECORD_MARK, true);
    settings_->endGroup();
}

bool QSettingsStore::flush()
{
    if (!settings_)
        return false;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace tarvel
