/*
 * Gives a broken file a time-stamped name beside the old one, numbering it when that name is
 * taken.
 */
#include "platform/MoveAside.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
const QString BROKEN_SUFFIX = QStringLiteral(".broken-");
const QString BROKEN_TIME_FORMAT = QStringLiteral("yyyyMMdd-hhmmss");
// Two broken files within one second get numbered names rather than overwrite each other.
constexpr int MAX_BROKEN_NAME_ATTEMPTS = 100;
} // namespace

std::optional<QString> moveAsideBroken(const QString& path)
{
    const QString base = path + BROKEN_SUFFIX + QDateTime::currentDateTime().toString(BROKEN_TIME_FORMAT);
    for (int attempt = 0; attempt < MAX_BROKEN_NAME_ATTEMPTS; ++attempt) {
        // Attempt 0 uses the bare stamp, attempt 1 ends in -1 and the last one in -99.
        const QString target = attempt == 0 ? base : base + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(target))
            continue;
        // Only a taken name leads to another attempt; a failed rename ends the search.
        if (!QFile::rename(path, target) && !QDir().rename(path, target))
            return std::nullopt;
        return target;
    }
    return std::nullopt;
}

} // namespace platform
