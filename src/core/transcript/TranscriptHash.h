// The signature of a transcript: a 64-bit hash of its bytes in order, taken eight at a time as
// little-endian words. It is the same however the bytes are handed in (line by line or all at
// once) and on every machine, and every byte and the length count: one changed byte or one byte
// more changes it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvel {

class TranscriptHash {
public:
    void add(const char* bytes, std::size_t size);
    std::uint64_t value() const;

    static std::uint64_t of(const char* bytes, std::size_t size)
    {
        TranscriptHash hash;
        hash.add(bytes, size);
        return hash.value();
    }

private:
    void addByte(char byte);

    std::uint64_t state_ = 0x6a09e667f3bcc908ULL;
    // The bytes of the word still being filled, the first one lowest: a line rarely ends on a
    // word's edge.
    std::uint64_t pending_ = 0;
    std::size_t pendingBytes_ = 0;
    std::uint64_t length_ = 0;
};

} // namespace tarvel
