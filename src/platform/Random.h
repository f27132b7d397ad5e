// Every random draw of the game goes through a Random, so one seed replays a whole party.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// xoshiro256** seeded through splitmix64: fast, small and the same on every platform.
class SeededRandom final : public Random {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit SeededRandom(std::uint64_t seed);
    double next() override;
    // Where the sequence stands: a party's save keeps it, so a resumed table draws on from there.
    State state() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    void setState(const State& state)
    {
        for (std::size_t i = 0; i < state.size(); ++i)
            state_[i] = state[i];
    }

private:
    std::uint64_t state_[4];
};

// Hands out scripted values first, then falls back to a seeded generator (seed 0 unless given).
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {}, std::uint64_t fallbackSeed = 0);
    void push(double value) { values_.push_back(value); }
    void push(const std::vector<double>& values)
    {
        values_.insert(values_.end(), values.begin(), values.end());
    }
    std::size_t remaining() const { return values_.size(); }
    std::size_t drawn() const { return drawn_; }
    double next() override;

private:
    std::deque<double> values_;
    SeededRandom fallback_;
    std::size_t drawn_ = 0;
};

} // namespace platform
