// The transcript's signature: the same however the lines hand the bytes in, and changed by
// any one byte or by the length.
#include "transcript/TranscriptHash.h"

#include <gtest/gtest.h>

#include <string>

using tarvel::TranscriptHash;

namespace {

// Long enough for several words and a tail, with every byte different.
std::string sample()
{
    std::string bytes;
    for (int i = 0; i < 45; ++i)
        bytes += static_cast<char>('!' + i * 2);
    return bytes;
}

std::uint64_t hashOf(const std::string& bytes)
{
    return TranscriptHash::of(bytes.data(), bytes.size());
}

TEST(TranscriptHash, IsTheSameHowEverTheBytesAreSplit)
{
    const std::string bytes = sample();
    const std::uint64_t whole = hashOf(bytes);
    for (std::size_t first = 0; first <= bytes.size(); ++first)
        for (std::size_t second = first; second <= bytes.size(); ++second) {
            TranscriptHash pieces;
            pieces.add(bytes.data(), first);
            pieces.add(bytes.data() + first, second - first);
            pieces.add(bytes.data() + second, bytes.size() - second);
            ASSERT_EQ(pieces.value(), whole) << first << " " << second;
        }
}

TEST(TranscriptHash, EveryByteAndTheLengthChangeIt)
{
    const std::string bytes = sample();
    const std::uint64_t whole = hashOf(bytes);
    for (std::size_t at = 0; at < bytes.size(); ++at)
        for (const unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            ASSERT_NE(hashOf(changed), whole) << at << " " << int{flip};
        }
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string shorter = bytes.substr(0, length);
        EXPECT_NE(hashOf(shorter), hashOf(shorter + '\0')) << length;
        EXPECT_NE(hashOf(shorter), whole) << length;
    }
}

// The value is the same on every machine: a signature pinned elsewhere depends on it.
TEST(TranscriptHash, KeepsItsValueForAKnownText)
{
    EXPECT_EQ(hashOf("{\"type\":\"score\",\"t\":4000,\"points\":[2,-2,2,-2]}\n"), 0xa8d01c17b1ad31e5ULL);
}

} // namespace
