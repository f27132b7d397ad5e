// The signature of a transcript: a 64-bit hash of its bytes in order, eight at a time. It is
// the same however the bytes are handed in (line by line or all at once) and on every machine,
// and every byte and the length count: one changed byte or one byte more changes it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarvel {

class TranscriptHash {
public:
    void add(const char* bytes, std::size_t size);
    // Hashes `words` whole words of eight bytes, the same as add() would while no bytes of a
    // word are pending (after nothing but addWords); the caller keeps the bytes after the last
    // whole word and hands them in later, in front of what follows. Inline: a transcript
    // hashes every line it writes this way.
    void addWords(const char* bytes, std::size_t words)
    {
        length_ += words * WORD_BYTES;
        state_ = mixedWords(state_, bytes, words);
    }
    std::uint64_t value() const;

    static std::uint64_t of(const char* bytes, std::size_t size)
    {
        TranscriptHash hash;
        hash.add(bytes, size);
        return hash.value();
    }

private:
    static constexpr std::size_t WORD_BYTES = 8;
    static constexpr int BITS_PER_BYTE = 8;
    // The multiply carries each bit only upwards; the turn brings the well-mixed top bits down
    // to where the next word's multiply spreads them again.
    static constexpr int WORD_TURN = 29;
    // Odd, so that multiplying by it loses nothing: each step can be undone, which is why a
    // single changed word always changes the result.
    static constexpr std::uint64_t WORD_FACTOR = 0x9e3779b97f4a7c15ULL;

    // The first byte is the lowest on every machine, so the hash does not depend on byte order.
    static std::uint64_t loadWord(const char* bytes)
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
    static std::uint64_t mixed(std::uint64_t state, std::uint64_t word)
    {
        return std::rotl((state ^ word) * WORD_FACTOR, WORD_TURN);
    }
    // Eight words a round: the loop's own steps cost little beside the hash.
    static std::uint64_t mixedWords(std::uint64_t state, const char* bytes, std::size_t words)
    {
        constexpr std::size_t ROUND = 8;
        for (; words >= ROUND; words -= ROUND, bytes += ROUND * WORD_BYTES) {
#pragma GCC unroll 8
            for (std::size_t i = 0; i < ROUND; ++i)
                state = mixed(state, loadWord(bytes + i * WORD_BYTES));
        }
        for (; words > 0; --words, bytes += WORD_BYTES)
            state = mixed(state, loadWord(bytes));
        return state;
    }

    std::uint64_t state_ = 0x6a09e667f3bcc908ULL;
    // The bytes of a word still being filled, the first one lowest; the lines rarely end on a
    // word's edge.
    std::uint64_t pending_ = 0;
    std::size_t pendingBytes_ = 0;
    std::uint64_t length_ = 0;
};

} // namespace tarvel
