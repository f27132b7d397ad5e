// The table's pauses and movements, in milliseconds (movements in seconds) at speed 1; those
// marked so are divided by the speed setting, the others are fixed.
#pragma once

namespace tarvel {

struct TableTimings {
    static constexpr double START_SHUFFLE_AGAIN_MS = 10;       // / snelheid
    static constexpr double START_SHUFFLE_LAST_MS = 25;        // / snelheid
    static constexpr double FIRST_DEAL_REQUEST_MS = 1000;      // / snelheid
    static constexpr double RESIZE_AGAIN_MS = 1000;            // fixed
    static constexpr double COMPUTER_DEAL_GUARD_MS = 10000;    // fixed
    static constexpr double DEAL_FLIGHT_S = 1;                 // / snelheid
    static constexpr double DEAL_FAN_STEP_S = 0.1;             // per card of the hand, / snelheid
    static constexpr double LAATSTE_KAART_DELAY_MS = 2500;     // / snelheid
    static constexpr double LAATSTE_KAART_HEEN_S = 0.9;        // fixed
    static constexpr double LAATSTE_KAART_TERUG_S = 0.9;       // / snelheid
    static constexpr double LAATSTE_KAART_TERUG_NA_S = 1.9;    // / snelheid
    static constexpr double GATHER_FLIGHT_S = 1;               // / snelheid
    static constexpr double GATHER_SHUFFLE_AGAIN_MS = 10;      // fixed
    static constexpr double GATHER_SHUFFLE_LAST_MS = 25;       // fixed
    static constexpr double NAAR_HET_MIDDEN_MS = 200;          // / snelheid
    static constexpr double NAAR_HET_MIDDEN_S = 0.5;           // / snelheid
    static constexpr double HERVERDEEL_DEAL_REQUEST_MS = 1000; // / snelheid
    static constexpr double TERUG_LEGGEN_MS = 100;             // / snelheid
    static constexpr double TERUG_LEGGEN_S = 1;                // / snelheid
    static constexpr double THROW_S = 0.1;                     // fixed, exponential ease-out
    static constexpr double PLAY_FLIGHT_S = 1;                 // / snelheid
    static constexpr double PILE_DELAY_S = 3;                  // / snelheid
    static constexpr double PILE_FLIGHT_S = 1;                 // / snelheid
    static constexpr double FACE_DOWN_MS = 2500;               // / snelheid
    static constexpr double NIEUW_SPELLEKE_MS = 4000;          // / snelheid
    static constexpr double LAATSTE_SLAG_FLIGHT_S = 1;         // / snelheid
    static constexpr double OPEN_MISERIE_TERUG_S = 1;          // / snelheid
    static constexpr double CENTER_POPUP_AGAIN_MS = 250;       // fixed
};

} // namespace tarvel
