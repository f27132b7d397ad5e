// A file the game cannot read is never deleted: it is renamed beside itself as
// <name>.broken-<date-time> (numbered when two break within one second), for whoever wants it.
#pragma once

#include <QString>

#include <optional>

namespace platform {

// The new path, or none when the file could not be renamed.
std::optional<QString> moveAsideBroken(const QString& path);

} // namespace platform
