// A party's save as text: every number reads back to the last bit, and a save that is empty,
// cut off, damaged or from a newer format is refused with its reason.
#include "transcript/TranscriptHash.h"
#include "party/PartySave.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvel {
namespace {

// Builds a complete save from awkward values, reads it back and compares every part, then spoils
// the same save in one way at a time and checks the reason for refusal. The text is put together
// as a header, a line for each input and an end line that carries a hash of all before it. That
// hash is why a change that still reads well is noticed.
PartyStart awkwardStart()
{
    PartyStart s;
    s.seed = std::numeric_limits<std::uint64_t>::max();
    s.clientsMadeAtMs = 1'767'225'600'417;
    // The sum is 0.30000000000000004 as a double, so rounding to fewer than 17 digits on writing
    // would show up as a difference.
    s.at = {0.1 + 0.2, 3};
    s.random = {1, 0x9e3779b97f4a7c15ULL, 0, std::numeric_limits<std::uint64_t>::max()};
    // Spaces, a per cent sign and a letter outside ASCII must all survive in a text whose fields
    // are set apart by spaces.
    s.naam = QStringLiteral("Mieke 100% de Wachter-Ëlst");
    s.difficulty = QStringLiteral("EASY");
    s.snelheid = 2.7182818284590451;
    s.bevestiging = false;
    s.zoom = 1.25;
    s.window = {1920, 1080.5, 2560, 1440};
    return s;
}

std::vector<TimedInput> everyKind()
{
    std::vector<TimedInput> inputs;
    double ms = 1000.000001;
    // Running up to INPUT_KINDS brings a newly added kind into the test by itself. Kinds without
    // values of their own below keep four zeros.
    for (int kind = 0; kind < INPUT_KINDS; ++kind) {
        ms += 1.0 / 3.0;
        inputs.push_back(
            {{ms, static_cast<std::uint64_t>(kind % 3)}, {static_cast<InputKind>(kind), {0, 0, 0, 0}}});
    }
    // Every value a kind carries: a card's touch has all four, down to the last bit.
    for (TimedInput& in : inputs) {
        if (in.input.kind == InputKind::Kaart)
            in.input.values = {51, 2, 123.456789012345678, -0.000001};
        if (in.input.kind == InputKind::Bid)
            in.input.values = {7, 4, 3, 0};
        // This is the very next double after 1, so losing the last bit would turn it into 1.
        if (in.input.kind == InputKind::Snelheid)
            in.input.values = {1.0000000000000002, 0, 0, 0};
    }
    return inputs;
}

QByteArray saveOf(const PartyStart& start, const std::vector<TimedInput>& inputs, const PartyEnd& end)
{
    QByteArray text = saveformat::headerText(QStringLiteral("1.3.3"), start);
    for (const TimedInput& in : inputs)
        text += saveformat::inputLine(in);
    // The hash covers the header and all inputs, so it can only be taken once the last input line
    // is in the text.
    return text + saveformat::endLine(
                      end, TranscriptHash::of(text.constData(), static_cast<std::size_t>(text.size())));
}

const PartyEnd END{{98765.4321, 2}, 1234, 321, 17};

TEST(PartySave, ReadsBackEveryFieldExactly)
{
    const ReadSave read = saveformat::read(saveOf(awkwardStart(), everyKind(), END));
    ASSERT_TRUE(read.save);
    EXPECT_EQ(read.save->gameVersion, QStringLiteral("1.3.3"));
    EXPECT_EQ(read.save->start, awkwardStart());
    EXPECT_EQ(read.save->inputs, everyKind());
    EXPECT_EQ(read.save->end, END);
}

struct Spoiled {
    const char* what;
    // Takes the save by value, so each case spoils its own copy.
    std::function<QByteArray(QByteArray)> spoil;
    SaveRefusal refusal;
};

class SpoiledSave : public ::testing::TestWithParam<Spoiled> {};

TEST_P(SpoiledSave, IsRefusedWithItsReason)
{
    const QByteArray good = saveOf(awkwardStart(), everyKind(), END);
    EXPECT_EQ(saveformat::read(GetParam().spoil(good)).refusal, GetParam().refusal) << GetParam().what;
}

// The order of the checks shows here: a newer format is reported as such although its changed
// header no longer fits the hash. A missing or unfinished end line counts as truncated, but a cut
// inside the first line as damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledSave,
    ::testing::Values(
        Spoiled{"empty", [](QByteArray) { return QByteArray(); }, SaveRefusal::Empty},
        Spoiled{"blank", [](QByteArray) { return QByteArray(" \n\n"); }, SaveRefusal::Empty},
        Spoiled{"cut in the end line", [](QByteArray s) { return s.chopped(5); }, SaveRefusal::Truncated},
        Spoiled{"cut after an input", [](QByteArray s) { return s.left(s.lastIndexOf("\neind") + 1); },
                SaveRefusal::Truncated},
        Spoiled{"cut in the first line", [](QByteArray s) { return s.left(9); }, SaveRefusal::Damaged},
        Spoiled{"one digit of an input changed",
                [](QByteArray s) {
                    const qsizetype at = s.indexOf(" kaart 51");
                    // Offset 7 is the first digit after " kaart ", so 51 becomes 41: still a
                    // number, but the hash no longer fits.
                    s[at + 7] = '4';
                    return s;
                },
                SaveRefusal::Damaged},
        Spoiled{"a line dropped",
                [](QByteArray s) {
                    const qsizetype from = s.indexOf("\n", s.indexOf(" deal ")) + 1;
                    // Removes the line after the deal together with its line break, so no blank
                    // line is left behind.
                    return s.remove(from, s.indexOf('\n', from) + 1 - from);
                },
                SaveRefusal::Damaged},
        Spoiled{"a newer format",
                [](QByteArray s) { return s.replace("tarvel-partij 1", "tarvel-partij 2"); },
                SaveRefusal::NewerFormat},
        Spoiled{"not a save", [](QByteArray) { return QByteArray("[mySave]\nplayerName=Mieke\n"); },
                SaveRefusal::Damaged},
        Spoiled{"binary noise", [](QByteArray) { return QByteArray("\x00\xff\x13\n\x80", 5); },
                SaveRefusal::Damaged}));

} // namespace
} // namespace tarvel
