// What a computer agent is handed by the table that seats it: the two registries, the speed
// setting, the table master's count of seats going along, the four seats' clients, and where a
// search runs.
#pragma once

#include <functional>
#include <vector>

namespace tarvel {

class DecisionRunner;
class IClient;
struct ViewConstants;
struct V_constants;

struct ComputerContext {
    ViewConstants& vc; // difficulty, huidigeTroef, scheduler (vc.scheduler), random (vc.random)
    V_constants& v;    // room, shared deck
    std::function<double()> snelheid;                   // the speed setting, 1..4
    std::function<int()> iAantalErvoorgaanGeboden;      // read from the table master when needed
    std::function<std::vector<IClient*>()> seatClients; // SELF, COMPUTER1..3 in seat order
    DecisionRunner* runner = nullptr;                   // none: the search runs at once
};

} // namespace tarvel
