// The statistics view's numbers, worked out from the history of the games.
#pragma once

#include "party/PartyHistory.h"
#include "ui/StatisticsSource.h"

namespace tarvel {

PartyStatistics statisticsOf(const PartyHistory& history);

} // namespace tarvel
