// Ends the application.
#pragma once

namespace platform {

class Quitter {
public:
    virtual ~Quitter() = default;
    virtual void quit() = 0;
};

// Remembers that the game asked to quit, for tests and the simulation.
class RecordingQuitter final : public Quitter {
public:
    void quit() override { ++quitCount; }
    int quitCount = 0;
};

} // namespace platform
