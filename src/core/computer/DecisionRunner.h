// Where a searching computer player thinks: without a runner the search runs at once on the
// table's thread (headless, tests, the simulation); the window hands it to a worker thread and
// gets the answer back on the table's thread. The work reads only what it was given.
#pragma once

#include <functional>

namespace tarvel {

class DecisionRunner {
public:
    virtual ~DecisionRunner() = default;
    // Runs `work` anywhere, then `done` on the table's thread.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

} // namespace tarvel
