/*
 * Turns a seed into a repeatable sequence of doubles; the scripted source uses up its queued
 * values before it touches its seeded fallback.
 */
#include "platform/Random.h"

namespace platform {

namespace {
std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}
} // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    // Each call also advances the local seed, so the four words differ and the state cannot be all
    // zero, which would yield zeros forever.
    for (auto& word : state_)
        word = splitmix64(seed);
}

double SeededRandom::next()
{
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    // Taken before the second word changes below.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    // The top 53 bits make a double in [0, 1).
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

ScriptedRandom::ScriptedRandom(std::vector<double> values, std::uint64_t fallbackSeed)
    : values_(values.begin(), values.end()), fallback_(fallbackSeed)
{
}

double ScriptedRandom::next()
{
    // Counts fallback draws as well as scripted ones.
    ++drawn_;
    if (values_.empty())
        return fallback_.next();
    const double value = values_.front();
    values_.pop_front();
    return value;
}

} // namespace platform
