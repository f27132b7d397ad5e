// How well a computer player plays, as its decisions see the difficulty setting.
#pragma once

namespace tarvel::rules {

enum class ComputerLevel {
    Easy,
    Normal,
    // Searches: samples the unseen cards and plays each world out with every hand open.
    Hard,
    // A difficulty the computer does not know: it passes every bid.
    Unknown,
};

} // namespace tarvel::rules
