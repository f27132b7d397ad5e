// The transcript checker over whole simulated parties: their transcripts are sound at every
// speed and difficulty, also when the human changes the speed in the middle of play, and the
// faults a transcript can have (a start without its time, a score row written late, a change of
// the speed left out, a delay a moment off, a card out of turn) are each found at their line.
#include "PartyDriver.h"
#include "TranscriptCheck.h"
#include "table/TableMain.h"
#include "ui/TabTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace tarvel::sim {
namespace {

// Leaves games and seed alone, as the tests name those in the plan they hand to the driver.
SimOptions optionsFor(const char* difficulty, double speed)
{
    SimOptions options;
    options.difficulty = QString::fromLatin1(difficulty);
    options.speed = speed;
    return options;
}

// The bytes are declared before the driver, so they outlive the sink that writes to them. A failed
// party is reported but its transcript is still returned, so the checker can tell more about it.
QByteArray transcriptOf(const PartyPlan& plan, const SimOptions& options, PartyHooks hooks = {})
{
    QByteArray bytes;
    PartyDriver driver(
        plan, options, [&bytes](const QByteArray& line) { bytes += line; }, std::move(hooks));
    const PartyResult result = driver.run();
    EXPECT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
    return bytes;
}

TEST(TranscriptCheck, WholePartiesAreSoundAtEverySpeedAndDifficulty)
{
    for (const auto& [difficulty, speed] :
         {std::pair{"NORMAL", 4.0}, std::pair{"EASY", 1.0}, std::pair{"NORMAL", 2.5}}) {
        TranscriptCounts counts;
        const QString failure =
            TranscriptCheck::check(transcriptOf({0, 11, 30}, optionsFor(difficulty, speed)), &counts);
        EXPECT_TRUE(failure.isEmpty()) << difficulty << " " << speed << ": " << failure.toStdString();
        EXPECT_EQ(counts.games, 30u);
        // More than 150 tricks over 30 games, so games that are counted but hardly played do not
        // pass.
        EXPECT_GT(counts.tricks, 30u * 5);
    }
}

// The human moves the speed slider every few hundred steps of the clock, to whole speeds and
// to speeds between them.
PartyHooks speedChanges()
{
    PartyHooks hooks;
    // The choice depends only on the number of steps, so the same plan gives the same changes each
    // time.
    hooks.afterStep = [](PartyDriver& driver) {
        static constexpr double SPEEDS[] = {1, 2.5, 4, 1.75, 3};
        TabTools* tools = driver.table().toolsTab();
        // Step 301 picks entry 1, speed 2.5; step 602 picks entry 2, speed 4; step 1505 is back at
        // entry 0. Without a tools tab the change is skipped, not postponed.
        if (tools != nullptr && driver.steps() % 301 == 0)
            tools->setSnelheid(SPEEDS[(driver.steps() / 301) % std::size(SPEEDS)]);
    };
    return hooks;
}

// Matches on the raw start of the line, so it works only on a transcript as the driver wrote it,
// with the type as first key. Lines that went through bytesOf have their keys sorted, and the
// speed lines would stay in.
QByteArray withoutSpeedLines(const QByteArray& transcript)
{
    QByteArray kept;
    for (const QByteArray& line : transcript.split('\n'))
        if (!line.isEmpty() && !line.startsWith("{\"type\":\"speed\""))
            kept += line + '\n';
    return kept;
}

TEST(TranscriptCheck, ChangesOfTheSpeedInThePlayAreToldAndEveryDelayKeepsToTheSpeedItBeganAt)
{
    const QByteArray transcript = transcriptOf({0, 5, 12}, optionsFor("NORMAL", 2), speedChanges());
    TranscriptCounts counts;
    const QString failure = TranscriptCheck::check(transcript, &counts);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    // Makes sure the slider really moved during play; otherwise the check above would prove
    // nothing about changes.
    EXPECT_GT(counts.speedChanges, 10u);
    // Without the changes told, the delays that follow one are off.
    EXPECT_FALSE(TranscriptCheck::check(withoutSpeedLines(transcript)).isEmpty());
}

// The transcript ends in a newline, so the split leaves an empty last piece, which must not become
// an empty object.
QList<QJsonObject> linesOf(const QByteArray& transcript)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : transcript.split('\n'))
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    return lines;
}

// Writes the keys in sorted order, so the bytes differ from the driver's even without damage. The
// fault cases therefore rely on the checker looking values up by key.
QByteArray bytesOf(const QList<QJsonObject>& lines)
{
    QByteArray bytes;
    for (const QJsonObject& line : lines)
        bytes += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    return bytes;
}

// When nothing matches, the test is marked as failed but goes on with index 0, so the damage
// functions still have a valid index as long as there are lines.
qsizetype firstIndex(const QList<QJsonObject>& lines, const std::function<bool(const QJsonObject&)>& is)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (is(lines[i]))
            return i;
    ADD_FAILURE() << "no such line";
    return 0;
}

bool isMessage(const QJsonObject& line, const char* name)
{
    return line.value("type") == "msg" && line.value("name") == QLatin1String(name);
}

struct FaultCase {
    // Also becomes the name of the test, so it must be unique and made of letters and digits.
    const char* name;
    // Changes the parsed lines in place; the test gives it a copy of its own.
    std::function<void(QList<QJsonObject>&)> damage;
    // What the failure tells.
    const char* told;
};

class TranscriptFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TranscriptFaults, AreFoundAtTheirLine)
{
    // Static, so the party is played once per process and shared by the cases. Each case parses it
    // again and damages only its own list.
    static const QByteArray sound = transcriptOf({0, 3, 4}, optionsFor("NORMAL", 3));
    // The transcript must be sound before the damage, or a failure below could have another cause.
    ASSERT_TRUE(TranscriptCheck::check(sound).isEmpty());
    QList<QJsonObject> lines = linesOf(sound);
    GetParam().damage(lines);
    const QString failure = TranscriptCheck::check(bytesOf(lines));
    // Looks for a part of the message only, so that moments and names in it may vary. It must
    // still be specific enough to tell this fault from the others.
    EXPECT_TRUE(failure.contains(QLatin1String(GetParam().told))) << failure.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, TranscriptFaults,
    ::testing::Values(
        FaultCase{"StartWithoutItsTime", [](QList<QJsonObject>& l) { l[0].remove("t"); },
                  "line 1: a start line without"},
        // As the window wrote it: the row only with the next line, at that line's moment.
        FaultCase{"ScoreRowWrittenWithTheNextLine",
                  [](QList<QJsonObject>& l) {
                      const qsizetype row =
                          firstIndex(l, [](const QJsonObject& o) { return o.value("type") == "score"; });
                      // Taking the row out moves the next line to its index, so l[row] is now the
                      // line that followed. With the row at 10, the line from 11 moves to 10, and
                      // the row goes back in at 11 with that line's time. The checker then
                      // stumbles over the line that came too early, hence the text about a deal
                      // request.
                      QJsonObject late = l.takeAt(row);
                      late["t"] = l[row].value("t");
                      l.insert(row + 1, late);
                  },
                  "a deal request at"},
        FaultCase{"ScoreRowAMomentAfterTheLastCard",
                  [](QList<QJsonObject>& l) {
                      const qsizetype row =
                          firstIndex(l, [](const QJsonObject& o) { return o.value("type") == "score"; });
                      // Only the row moves, by one millisecond; the lines after it keep their
                      // time.
                      l[row]["t"] = l[row].value("t").toDouble() + 1;
                  },
                  "the score row comes at"},
        FaultCase{"AChangeOfTheSpeedThatDidNotHappen",
                  [](QList<QJsonObject>& l) {
                      const qsizetype at =
                          firstIndex(l, [](const QJsonObject& o) { return isMessage(o, "MSG_NEW_GAME"); });
                      // The line takes the time of the one it precedes, so the times stay in
                      // order. The party was played at speed 3, and the checker now expects the
                      // delays of speed 1, which the first cards do not keep to.
                      l.insert(at, QJsonObject{{"type", "speed"}, {"t", l[at].value("t")}, {"speed", 1}});
                  },
                  "card"},
        FaultCase{"AComputersAnswerAMillisecondLate",
                  [](QList<QJsonObject>& l) {
                      // The first client in the start line is the human. The human's answers are
                      // passed over, since the fault is about a computer's delay. Moving all later
                      // lines along keeps the other gaps as they were, so exactly one delay is
                      // wrong.
                      const QJsonValue human = l[0].value("clients").toArray().first();
                      const qsizetype at = firstIndex(l, [&human](const QJsonObject& o) {
                          return isMessage(o, "MSG_ANTWOORD_GA_JE_ERVOOR") && o.value("var5") != human;
                      });
                      // Every line from the answer on comes a millisecond later.
                      for (qsizetype i = at; i < l.size(); ++i)
                          l[i]["t"] = l[i].value("t").toDouble() + 1;
                  },
                  "'s answer was due by"},
        FaultCase{"ACardPlayedOutOfTurn",
                  [](QList<QJsonObject>& l) {
                      const qsizetype at =
                          firstIndex(l, [](const QJsonObject& o) { return isMessage(o, "MSG_PLAY_CARD"); });
                      // The search runs on a copy of the lines after the first card, so the index
                      // it gives counts from there.
                      const qsizetype next = firstIndex(
                          l.mid(at + 1), [](const QJsonObject& o) { return isMessage(o, "MSG_PLAY_CARD"); });
                      l[at + 1 + next]["var4"] = l[at].value("var4");
                  },
                  "out of turn"},
        FaultCase{"ADealOfFiftyOneCards",
                  [](QList<QJsonObject>& l) {
                      // One card message less turns the deal of 52 into one of 51.
                      l.removeAt(
                          firstIndex(l, [](const QJsonObject& o) { return isMessage(o, "MSG_DEAL_CARD"); }));
                  },
                  "a deal of 51 cards"},
        FaultCase{"PointsThatAreNotTheContracts",
                  [](QList<QJsonObject>& l) {
                      const qsizetype row =
                          firstIndex(l, [](const QJsonObject& o) { return o.value("type") == "score"; });
                      QJsonArray points = l[row].value("points").toArray();
                      // One point up here and one down below: the sum of the row stays the same,
                      // so only a check against the contract itself can find the fault.
                      points[0] = points[0].toInt() + 1;
                      points[1] = points[1].toInt() - 1;
                      // The array above is a copy, so the change counts only once it is written
                      // back.
                      l[row]["points"] = points;
                  },
                  "points, the row"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel::sim
