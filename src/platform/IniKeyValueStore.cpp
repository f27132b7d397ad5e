#include "platform/IniKeyValueStore.h"

#include "platform/MoveAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QtDebug>

namespace platform {

namespace {

const QString FILE_SUFFIX = QStringLiteral(".ini");

// Everything goes to disk as text, in a form that reads back as what was written.
QString toStoredText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

// A hand-edited file may hold lists ("a,b") or typed values ("@ByteArray(...)"); the game
// only ever wrote text, so read everything back as text.
QString fromStoredValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char(','));
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

} // namespace

IniKeyValueStore::IniKeyValueStore(QString folder) : folder_(std::move(folder)) {}

bool IniKeyValueStore::open(const QString& name)
{
    filePath_ = QDir(folder_).filePath(name + FILE_SUFFIX);
    movedAsidePath_.clear();
    records_.clear();
    agreedBytes_.reset();
    onDisk_ = prepareFolder();
    if (!onDisk_)
        return false;
    if (QFileInfo::exists(filePath_) && !isReadableAsSettings() && !moveAside()) {
        onDisk_ = false;
        return false;
    }
    readRecords();
    noteFileAgrees();
    return true;
}

std::optional<QVariantMap> IniKeyValueStore::record(const QString& key) const
{
    const auto it = records_.find(key);
    if (it == records_.end())
        return std::nullopt;
    return it->second;
}

void IniKeyValueStore::putRecord(const QString& key, const QVariantMap& record)
{
    records_[key] = record;
}

bool IniKeyValueStore::flush()
{
    if (!onDisk_)
        return false;
    // Something may have damaged the file since it was opened, and QSettings would write over it.
    if (QFileInfo::exists(filePath_) && !isReadableAsSettings() && !moveAside())
        return false;
    // A save that would store nothing new leaves the file alone: it still holds, byte for byte,
    // what it held when it last agreed with these records. Start-up stores every setting, mostly
    // unchanged, and each real write is a locked and synced copy of the whole file.
    if (agreedBytes_ && storedText() == agreedText_ && fileBytes() == agreedBytes_)
        return true;
    QSettings settings(filePath_, QSettings::IniFormat);
    for (const auto& [key, record] : records_) {
        settings.beginGroup(key);
        for (const QString& stale : settings.childKeys())
            if (!record.contains(stale))
                settings.remove(stale);
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            settings.setValue(it.key(), toStoredText(it.value()));
        settings.endGroup();
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        agreedBytes_.reset();
        warnOnce(QStringLiteral("Tarvel: cannot save the settings to %1; they are kept for this run only.")
                     .arg(QDir::toNativeSeparators(filePath_)));
        return false;
    }
    noteFileAgrees();
    return true;
}

bool IniKeyValueStore::prepareFolder()
{
    if (QDir().mkpath(folder_)) {
        const QFileInfo folder(folder_);
        if (folder.isDir() && folder.isWritable())
            return true;
    }
    warnOnce(QStringLiteral("Tarvel: cannot use the settings folder %1; settings are kept for this run only.")
                 .arg(QDir::toNativeSeparators(folder_)));
    return false;
}

bool IniKeyValueStore::isReadableAsSettings() const
{
    QFile file(filePath_);
    if (!QFileInfo(filePath_).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // The INI reader takes binary noise for odd keys, and saving would then mangle it for good:
    // a settings file is UTF-8 text without NUL bytes.
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return false;
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.childGroups(); // loads the file, which sets the status
    return settings.status() == QSettings::NoError;
}

bool IniKeyValueStore::moveAside()
{
    if (const std::optional<QString> target = moveAsideBroken(filePath_)) {
        movedAsidePath_ = *target;
        qWarning().noquote() << QStringLiteral(
                                    "Tarvel: the settings file %1 could not be read; it was moved to %2 "
                                    "and new settings were made.")
                                    .arg(QDir::toNativeSeparators(filePath_),
                                         QDir::toNativeSeparators(*target));
        return true;
    }
    warnOnce(
        QStringLiteral("Tarvel: the settings file %1 could not be read nor moved aside; settings are kept "
                       "for this run only.")
            .arg(QDir::toNativeSeparators(filePath_)));
    return false;
}

void IniKeyValueStore::readRecords()
{
    QSettings settings(filePath_, QSettings::IniFormat);
    for (const QString& group : settings.childGroups()) {
        settings.beginGroup(group);
        QVariantMap record;
        for (const QString& key : settings.childKeys())
            record.insert(key, fromStoredValue(settings.value(key)));
        settings.endGroup();
        records_[group] = record;
    }
}

std::optional<QByteArray> IniKeyValueStore::fileBytes() const
{
    QFile file(filePath_);
    if (!QFileInfo(filePath_).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

IniKeyValueStore::StoredText IniKeyValueStore::storedText() const
{
    StoredText text;
    for (const auto& [key, record] : records_) {
        auto& fields = text[key];
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            fields[it.key()] = toStoredText(it.value());
    }
    return text;
}

void IniKeyValueStore::noteFileAgrees()
{
    agreedBytes_ = fileBytes();
    agreedText_ = storedText();
}

void IniKeyValueStore::warnOnce(const QString& message)
{
    if (warned_)
        return;
    warned_ = true;
    qWarning().noquote() << message;
}

} // namespace platform
