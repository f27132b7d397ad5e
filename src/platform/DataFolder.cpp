#include "platform/DataFolder.h"

#include "platform/MoveAside.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace platform {

namespace {
const QString BROKEN_SUFFIX = QStringLiteral(".broken-");
} // namespace

QString DiskDataFolder::path(const QString& name) const
{
    return QDir(folder_).filePath(name);
}

std::optional<QByteArray> DiskDataFolder::read(const QString& name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool DiskDataFolder::write(const QString& name, const QByteArray& bytes)
{
    if (!QDir().mkpath(folder_))
        return false;
    // QSaveFile writes beside the file, syncs it to the disk and renames it over the old one; a
    // write that stops half-way (a full disk) drops the new file and leaves the old one alone.
    QSaveFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

std::optional<QString> DiskDataFolder::moveAside(const QString& name)
{
    const std::optional<QString> target = moveAsideBroken(path(name));
    if (!target)
        return std::nullopt;
    return QDir(folder_).relativeFilePath(*target);
}

std::optional<QByteArray> MemoryDataFolder::read(const QString& name) const
{
    const auto it = files.find(name);
    if (it == files.end())
        return std::nullopt;
    return it->second;
}

bool MemoryDataFolder::write(const QString& name, const QByteArray& bytes)
{
    ++writes;
    if (!writable)
        return false;
    files[name] = bytes;
    return true;
}

std::optional<QString> MemoryDataFolder::moveAside(const QString& name)
{
    const auto it = files.find(name);
    if (it == files.end())
        return std::nullopt;
    // The same name the disk would give, numbered so no two collide.
    QString target = name + BROKEN_SUFFIX + QString::number(files.size());
    while (files.count(target) != 0)
        target += QLatin1Char('x');
    files[target] = it->second;
    files.erase(it);
    return target;
}

} // namespace platform
