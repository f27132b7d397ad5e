// Verifies written assets the way the game will read them: every picture there, at its size.
#pragma once

#include "AssetFiles.h"

#include <QStringList>

namespace atlasgen {

// The problems found in the assets in `directory`, one sentence each; empty when all is well.
// `regenerated` is a second, independent run of the generator, which must match the files byte for byte.
QStringList checkAssets(const QString& directory, const std::vector<AssetFile>& regenerated);

} // namespace atlasgen
