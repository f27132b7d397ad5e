// The game's data folder beside its settings: whole files read, written atomically (a new file,
// flushed, then renamed over the old one, so a crash leaves the old or the new file, never half
// of one), and a file the game cannot read moved aside.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace platform {

class DataFolder {
public:
    virtual ~DataFolder() = default;
    // The file's bytes; none when there is no such file or it cannot be read.
    virtual std::optional<QByteArray> read(const QString& name) const = 0;
    // False when the new bytes did not reach the disk; the old file is then as it was.
    virtual bool write(const QString& name, const QByteArray& bytes) = 0;
    // Renames the file as <name>.broken-<date-time>; the new name, none when it could not be moved.
    virtual std::optional<QString> moveAside(const QString& name) = 0;
};

class DiskDataFolder final : public DataFolder {
public:
    explicit DiskDataFolder(QString folder) : folder_(std::move(folder)) {}

    std::optional<QByteArray> read(const QString& name) const override;
    bool write(const QString& name, const QByteArray& bytes) override;
    std::optional<QString> moveAside(const QString& name) override;
    QString path(const QString& name) const;

private:
    QString folder_;
};

// In memory, for the tests: a folder that takes no writes stands for a full disk or a folder
// the game may not write in.
class MemoryDataFolder final : public DataFolder {
public:
    std::optional<QByteArray> read(const QString& name) const override;
    bool write(const QString& name, const QByteArray& bytes) override;
    std::optional<QString> moveAside(const QString& name) override;

    std::map<QString, QByteArray> files;
    bool writable = true;
    int writes = 0;
};

} // namespace platform
