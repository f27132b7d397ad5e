// The text of the moment a transcript's lines happen at. The lines of a burst share their
// moment, and the clock mostly moves on by whole quarters of a millisecond (at every speed the
// delays are whole milliseconds divided by one, two or four), so a new moment's digits are
// mostly the last one's moved on by as many units.
#pragma once

#include "TranscriptNumber.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tarvel {

class TranscriptMoment {
public:
    // The text is copied in one block of this size, more than any number's text.
    static constexpr std::size_t TEXT_ROOM = 32;

    void moveTo(double t)
    {
        if (std::bit_cast<std::uint64_t>(t) != std::bit_cast<std::uint64_t>(moment_))
            change(t);
    }
    // The moment's text, with room for TEXT_ROOM characters to be copied.
    const char* text() const { return text_.data(); }
    std::size_t length() const { return length_; }

private:
    void change(double t);

    double moment_ = 0;
    RoundedDigits digits_;
    std::array<char, NUMBER_TEXT_MAX> text_{'0'};
    std::size_t length_ = 1;
};

} // namespace tarvel
