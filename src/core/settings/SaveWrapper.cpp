#include "settings/SaveWrapper.h"

#include "platform/KeyValueStore.h"

#include <limits>

namespace tarvel {

namespace {
const QString FLAG_TRUE = QStringLiteral("true");
}

SaveWrapper::SaveWrapper(platform::KeyValueStore& store) : store_(store) {}

void SaveWrapper::init(const QString& name, const std::function<void()>& onCreatedNew,
                       const std::function<void()>& onLoaded)
{
    open_ = store_.open(name);
    // A store that will not open counts as new, so onCreatedNew still fills the record in memory.
    const auto existing = open_ ? store_.record(RECORD_KEY) : std::nullopt;
    if (existing) {
        data_ = *existing;
        if (onLoaded)
            onLoaded();
        return;
    }
    // Emptied and stored before the callback, whose own put() calls then build on this record.
    data_.clear();
    store_.putRecord(RECORD_KEY, data_);
    if (onCreatedNew)
        onCreatedNew();
}

bool SaveWrapper::updateLocalCopy(const std::function<void(bool)>& onSaveComplete)
{
    const bool saved = store_.flush();
    if (onSaveComplete)
        onSaveComplete(saved);
    return saved;
}

void SaveWrapper::put(const QString& key, const QVariant& value)
{
    data_.insert(key, value);
    store_.putRecord(RECORD_KEY, data_);
}

QString SaveWrapper::text(const QString& key) const
{
    const auto it = data_.constFind(key);
    if (it == data_.constEnd() || !it->isValid())
        return {};
    return it->toString();
}

bool SaveWrapper::flag(const QString& key) const
{
    const auto it = data_.constFind(key);
    if (it == data_.constEnd() || !it->isValid())
        return false;
    // A store on disk hands flags back as text; only "true" means true, so garbage reads false.
    if (it->typeId() == QMetaType::QString)
        return it->toString().trimmed().compare(FLAG_TRUE, Qt::CaseInsensitive) == 0;
    return it->toBool();
}

double SaveWrapper::real(const QString& key) const
{
    const auto it = data_.constFind(key);
    if (it == data_.constEnd() || !it->isValid())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double value =
        it->typeId() == QMetaType::QString ? it->toString().trimmed().toDouble(&ok) : it->toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace tarvel
