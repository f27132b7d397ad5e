#include "TranscriptHash.h"

namespace tarvel {

namespace {

constexpr std::uint64_t FINAL_FACTOR_1 = 0xff51afd7ed558ccdULL;
constexpr std::uint64_t FINAL_FACTOR_2 = 0xc4ceb9fe1a85ec53ULL;
constexpr int FINAL_SHIFT = 33;

} // namespace

void TranscriptHash::add(const char* bytes, std::size_t size)
{
    length_ += size;
    if (pendingBytes_ + size < WORD_BYTES) {
        for (std::size_t i = 0; i < size; ++i)
            pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[i])}
                        << ((pendingBytes_ + i) * BITS_PER_BYTE);
        pendingBytes_ += size;
        return;
    }
    // From here on there are at least eight bytes, so whole words can be read at both ends.
    const char* const end = bytes + size;
    if (pendingBytes_ > 0) {
        const std::size_t missing = WORD_BYTES - pendingBytes_;
        if (size >= WORD_BYTES) {
            state_ = mixed(state_, pending_ | (loadWord(bytes) << (pendingBytes_ * BITS_PER_BYTE)));
        } else {
            for (std::size_t i = 0; i < missing; ++i)
                pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[i])}
                            << ((pendingBytes_ + i) * BITS_PER_BYTE);
            state_ = mixed(state_, pending_);
        }
        bytes += missing;
    }
    const auto words = static_cast<std::size_t>(end - bytes) / WORD_BYTES;
    state_ = mixedWords(state_, bytes, words);
    bytes += words * WORD_BYTES;
    pendingBytes_ = static_cast<std::size_t>(end - bytes);
    pending_ = 0;
    if (pendingBytes_ > 0) {
        if (size >= WORD_BYTES) {
            // The last eight bytes, of which the first ones were hashed already.
            pending_ = loadWord(end - WORD_BYTES) >> ((WORD_BYTES - pendingBytes_) * BITS_PER_BYTE);
        } else {
            for (std::size_t i = 0; i < pendingBytes_; ++i)
                pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (i * BITS_PER_BYTE);
        }
    }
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
