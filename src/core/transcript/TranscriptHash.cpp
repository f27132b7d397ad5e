#include "transcript/TranscriptHash.h"

#include <bit>
#include <cstring>

namespace tarvel {

namespace {

constexpr std::size_t WORD_BYTES = 8;
constexpr int BITS_PER_BYTE = 8;
// The multiply carries each bit only upwards; the turn brings the well-mixed top bits down to
// where the next word's multiply spreads them again.
constexpr int WORD_TURN = 29;
// Odd, so that multiplying by it loses nothing: each step can be undone, which is why a single
// changed word always changes the state.
constexpr std::uint64_t WORD_FACTOR = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t FINAL_FACTOR_1 = 0xff51afd7ed558ccdULL;
constexpr std::uint64_t FINAL_FACTOR_2 = 0xc4ceb9fe1a85ec53ULL;
constexpr int FINAL_SHIFT = 33;

std::uint64_t mixed(std::uint64_t state, std::uint64_t word)
{
    return std::rotl((state ^ word) * WORD_FACTOR, WORD_TURN);
}

// The first byte is the lowest on every machine, so the hash does not depend on byte order.
std::uint64_t loadWord(const char* bytes)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, WORD_BYTES);
    } else {
        for (std::size_t i = 0; i < WORD_BYTES; ++i)
            word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (i * BITS_PER_BYTE);
    }
    return word;
}

} // namespace

void TranscriptHash::addByte(char byte)
{
    pending_ |= std::uint64_t{static_cast<unsigned char>(byte)} << (pendingBytes_ * BITS_PER_BYTE);
    if (++pendingBytes_ == WORD_BYTES) {
        state_ = mixed(state_, pending_);
        pending_ = 0;
        pendingBytes_ = 0;
    }
}

void TranscriptHash::add(const char* bytes, std::size_t size)
{
    length_ += size;
    const char* const end = bytes + size;
    while (pendingBytes_ > 0 && bytes != end)
        addByte(*bytes++);
    // In a local: the bytes could be the state's own for all the compiler knows, which would
    // make it store the state after every word.
    std::uint64_t state = state_;
    for (; static_cast<std::size_t>(end - bytes) >= WORD_BYTES; bytes += WORD_BYTES)
        state = mixed(state, loadWord(bytes));
    state_ = state;
    while (bytes != end)
        addByte(*bytes++);
}

std::uint64_t TranscriptHash::value() const
{
    // The unfinished word counts with zeros after it; the length tells those apart from bytes.
    std::uint64_t hash = mixed(state_, pending_) ^ length_;
    hash ^= hash >> FINAL_SHIFT;
    hash *= FINAL_FACTOR_1;
    hash ^= hash >> FINAL_SHIFT;
    hash *= FINAL_FACTOR_2;
    hash ^= hash >> FINAL_SHIFT;
    return hash;
}

} // namespace tarvel
