/*
 * Checks what SaveSettings reads, writes and flushes, first over a store in memory and at the end
 * over INI files in a scratch folder. A test that needs an earlier run puts its record in the
 * store first and only then builds the settings, because defaults are written only when the store
 * has no record at all. The getters are then held against the record as last flushed and against
 * the number of flushes. A second store logs each changed key and each flush, which shows the
 * order of the writes as well as their result.
 */
#include "settings/SaveSettings.h"
#include "settings/SaveWrapper.h"

#include "base/ViewConstants.h"
#include "platform/IniKeyValueStore.h"
#include "platform/KeyValueStore.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace tarvel {
namespace {

const QString RECORD = SaveWrapper::RECORD_KEY;
// NaN never equals itself, so a test for it has to go through std::isnan.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A phone of 1080 x 1920: the default zoom there is 1.5.
constexpr double SCREEN_WIDTH = 1080;
constexpr double SCREEN_HEIGHT = 1920;
constexpr double DEFAULT_SCALE = 1.5;

// The settings work on the store and the view constants of the fixture, so they are declared last
// and go first.
class SaveSettingsTest : public ::testing::Test {
protected:
    SaveSettingsTest()
    {
        // The default scale is worked out from the screen size when the settings are built, so the
        // size must be in place before open().
        vc.fullScreenWidth = SCREEN_WIDTH;
        vc.fullScreenHeight = SCREEN_HEIGHT;
    }
    // A store that already holds the record from an earlier run.
    void earlierRun(const QVariantMap& record)
    {
        store.putRecord(RECORD, record);
        // Without this flush onDisk() would not find the record. It also counts as a flush, so a
        // test that compares counts takes its starting count after this call.
        store.flush();
    }
    SaveSettings& open()
    {
        // Replaces the settings of an earlier call, which lets a loop start over for each case on
        // the same store.
        settings.emplace(store, vc);
        return *settings;
    }
    QVariant onDisk(const QString& key) const
    {
        // Looks at the last flushed record and not at what was merely put. An absent record or key
        // gives an invalid QVariant, which converts to 0 or an empty text.
        return store.flushedRecord(RECORD).value_or(QVariantMap()).value(key);
    }

    ViewConstants vc;
    platform::MemoryKeyValueStore store;
    std::optional<SaveSettings> settings;
};

TEST_F(SaveSettingsTest, AFirstStartWritesEveryDefaultButTheAnalyticsAnswer)
{
    // Starts at true, so that the false further down can only come from opening the settings.
    vc.TRACK = true;
    SaveSettings& s = open();
    EXPECT_EQ(store.name(), QStringLiteral("be.kwadrol.tarvel"));
    EXPECT_EQ(s.playerName(), QStringLiteral("Speler"));
    EXPECT_EQ(s.difficulty(), QStringLiteral("NORMAL"));
    EXPECT_DOUBLE_EQ(s.scale(), DEFAULT_SCALE);
    EXPECT_DOUBLE_EQ(s.snelheid(), 1);
    EXPECT_TRUE(s.bevestiging());
    EXPECT_FALSE(s.track());
    EXPECT_FALSE(vc.TRACK);
    EXPECT_FALSE(s.googleAnalyticsQuestionAsked());
    EXPECT_FALSE(s.saveWrapper().contains(SaveSettings::KEY_GOOGLE_ANALYTICS_QUESTION_ASKED));
    // One flush for each default written: name, difficulty, scale, speed, confirmation and track.
    // The unanswered analytics question adds none.
    EXPECT_EQ(store.flushCount(), 6);
    // Nothing may be left that was put in memory but not flushed.
    EXPECT_EQ(store.flushedRecord(RECORD), s.saveWrapper().data());
}

TEST_F(SaveSettingsTest, AnExistingStoreIsReadAsItIsWithoutDefaults)
{
    earlierRun({{"playerName", "Mieke"}, {"difficulty", "EASY"}, {"bevestiging", false}});
    const int flushesBefore = store.flushCount();
    SaveSettings& s = open();
    EXPECT_EQ(store.flushCount(), flushesBefore);
    EXPECT_EQ(s.playerName(), QStringLiteral("Mieke"));
    EXPECT_EQ(s.difficulty(), QStringLiteral("EASY"));
    EXPECT_FALSE(s.bevestiging());
}

TEST_F(SaveSettingsTest, AbsentKeysReadAsNoneFalseAndNotANumber)
{
    // An empty record is still a record: it counts as an earlier run, so no defaults are filled
    // in.
    earlierRun({});
    SaveSettings& s = open();
    EXPECT_TRUE(s.playerName().isNull());
    EXPECT_TRUE(s.difficulty().isNull());
    EXPECT_TRUE(s.analyticsClientId().isEmpty());
    EXPECT_TRUE(std::isnan(s.scale()));
    EXPECT_FALSE(s.bevestiging());
    EXPECT_FALSE(s.track());
    EXPECT_FALSE(s.googleAnalyticsQuestionAsked());
}

TEST_F(SaveSettingsTest, ValuesThatADiskStoreHandsBackAsTextReadAsTheirType)
{
    struct Case {
        QVariant stored;
        double real;
        bool flag;
    };
    // Number and flag are read from the same stored value, each by its own rule. The text "1.37"
    // is a number but no true flag, the number 2.5 is both, and " 2 " reads as 2 in spite of its
    // spaces, yet as false.
    const Case cases[] = {{"1.37", 1.37, false}, {"true", NaN, true}, {"false", NaN, false},
                          {"abc", NaN, false},   {"", NaN, false},    {2.5, 2.5, true},
                          {true, 1, true},       {" 2 ", 2, false}};
    for (const Case& c : cases) {
        earlierRun({{"scale", c.stored}, {"track", c.stored}});
        SaveSettings& s = open();
        const double real = s.scale();
        EXPECT_TRUE(std::isnan(c.real) ? std::isnan(real) : real == c.real)
            << c.stored.toString().toStdString();
        EXPECT_EQ(s.track(), c.flag) << c.stored.toString().toStdString();
    }
}

TEST_F(SaveSettingsTest, AMissingZeroOrUnreadableSpeedReadsOneAndReachesTheDiskWithTheNextWrite)
{
    for (const QVariant& stored :
         {QVariant(), QVariant(0.0), QVariant(NaN), QVariant("0"), QVariant("abc")}) {
        QVariantMap record{{"playerName", "Speler"}};
        // An invalid QVariant stands for the missing key and is left out of the record.
        if (stored.isValid())
            record.insert("snelheid", stored);
        earlierRun(record);
        SaveSettings& s = open();
        const int flushes = store.flushCount();
        EXPECT_DOUBLE_EQ(s.snelheid(), 1) << stored.toString().toStdString();
        // Reading corrects the speed in memory only: no flush follows, and the disk does not hold
        // the 1 yet.
        EXPECT_EQ(store.flushCount(), flushes);
        EXPECT_NE(onDisk("snelheid"), QVariant(1.0));
        // Writing another setting takes the corrected speed along to the disk.
        s.setBevestiging(true);
        EXPECT_DOUBLE_EQ(onDisk("snelheid").toDouble(), 1);
    }
}

TEST_F(SaveSettingsTest, AStoredSpeedIsReadAsStored)
{
    earlierRun({{"snelheid", "2.5"}});
    EXPECT_DOUBLE_EQ(open().snelheid(), 2.5);
}

TEST_F(SaveSettingsTest, TheSpeedReadAgainAfterAWriteIsTheNewOne)
{
    SaveSettings& s = open();
    EXPECT_DOUBLE_EQ(s.snelheid(), 1);
    s.setSnelheid(4);
    EXPECT_DOUBLE_EQ(s.snelheid(), 4);
    EXPECT_DOUBLE_EQ(s.snelheid(), 4);
    // Zero is stored as it is given. The read after it answers 1 and corrects the value in memory,
    // and the next write of another setting brings that 1 to the disk.
    s.setSnelheid(0);
    EXPECT_DOUBLE_EQ(onDisk("snelheid").toDouble(), 0);
    EXPECT_DOUBLE_EQ(s.snelheid(), 1);
    s.setBevestiging(true);
    EXPECT_DOUBLE_EQ(onDisk("snelheid").toDouble(), 1);
    s.setSnelheid(2);
    EXPECT_DOUBLE_EQ(s.snelheid(), 2);
}

TEST_F(SaveSettingsTest, EverySetterStoresItsKeyAndFlushesAtOnce)
{
    struct Case {
        const char* key;
        std::function<void(SaveSettings&)> set;
        QVariant expected;
    };
    // Each value differs from what a first start leaves behind, such as 1.25 against a scale of
    // 1.5, so a setter that stores nothing is noticed.
    const Case cases[] = {
        {"playerName", [](SaveSettings& s) { s.setPlayerName("Mieke"); }, "Mieke"},
        {"difficulty", [](SaveSettings& s) { s.setDifficulty("EASY"); }, "EASY"},
        {"scale", [](SaveSettings& s) { s.setScale(1.25); }, 1.25},
        {"snelheid", [](SaveSettings& s) { s.setSnelheid(3); }, 3.0},
        {"bevestiging", [](SaveSettings& s) { s.setBevestiging(false); }, false},
        {"track", [](SaveSettings& s) { s.setTrack(true); }, true},
        {"googleAnalyticsQuestionAsked", [](SaveSettings& s) { s.setGoogleAnalyticsQuestionAsked(true); },
         true},
        {"analyticsClientId", [](SaveSettings& s) { s.setAnalyticsClientId("123.456"); }, "123.456"},
    };
    SaveSettings& s = open();
    for (const Case& c : cases) {
        const int flushes = store.flushCount();
        c.set(s);
        // Exactly one more flush: none would lose the change at a crash, and two would mean a
        // needless write.
        EXPECT_EQ(store.flushCount(), flushes + 1) << c.key;
        EXPECT_EQ(onDisk(c.key), c.expected) << c.key;
    }
    EXPECT_EQ(s.analyticsClientId(), QStringLiteral("123.456"));
}

TEST_F(SaveSettingsTest, SwitchingTrackingOffErasesTheClientIdInTheSameFlush)
{
    SaveSettings& s = open();
    s.setTrack(true);
    s.setAnalyticsClientId("8c0e5a3e-8d4b-4f5e-9a51-0b6a8c1f2d3e");
    // Setting true once more is no switching off, so the id has to survive it.
    s.setTrack(true);
    EXPECT_FALSE(s.analyticsClientId().isEmpty()) << "only switching off lets the id go";
    const int flushes = store.flushCount();
    s.setTrack(false);
    // With a single flush for both changes, the disk never holds tracking off together with the
    // old id.
    EXPECT_EQ(store.flushCount(), flushes + 1);
    EXPECT_TRUE(onDisk("analyticsClientId").toString().isEmpty());
    EXPECT_EQ(onDisk("track"), QVariant(false));
}

TEST_F(SaveSettingsTest, DefaultsLeaveTheAnalyticsAnswerAlone)
{
    SaveSettings& s = open();
    s.setGoogleAnalyticsQuestionAsked(true);
    s.setPlayerName("Mieke");
    s.defaults();
    EXPECT_TRUE(s.googleAnalyticsQuestionAsked());
    EXPECT_EQ(s.playerName(), QStringLiteral("Speler"));
}

// Logs each key as it reaches the store and each flush, and what TRACK was when "track" arrived.
class WatchingStore final : public platform::KeyValueStore {
public:
    explicit WatchingStore(const ViewConstants& vc) : vc_(vc) {}
    bool open(const QString&) override { return true; }
    // Answering that there is no record makes the settings treat this as a first start and write
    // their defaults.
    std::optional<QVariantMap> record(const QString&) const override { return std::nullopt; }
    void putRecord(const QString&, const QVariantMap& record) override
    {
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            // The record arrives whole at each put, so keys whose value is unchanged are skipped.
            // After the name and then the difficulty are stored, the second put logs only
            // "difficulty". A key that disappears is not logged.
            if (last_.contains(it.key()) && last_.value(it.key()) == it.value())
                continue;
            log.push_back(it.key());
            // Copies TRACK at this very moment, since afterwards it could no longer be seen which
            // of the two changed first.
            if (it.key() == SaveSettings::KEY_TRACK)
                trackWhenStored = vc_.TRACK;
        }
        last_ = record;
    }
    bool flush() override
    {
        log.push_back("flush");
        return true;
    }
    QStringList log;
    std::optional<bool> trackWhenStored;

private:
    // A reference, so that changes made by the settings are seen here; the view constants must
    // outlive the store.
    const ViewConstants& vc_;
    QVariantMap last_;
};

TEST(SaveSettingsOrder, DefaultsStoreEachSettingInTurnAndFlushAfterEach)
{
    ViewConstants vc;
    WatchingStore store(vc);
    const SaveSettings settings(store, vc);
    // A QVariantMap is walked in key order, so defaults put all at once would come out
    // alphabetically and with one flush at the end.
    EXPECT_EQ(store.log, (QStringList{"playerName", "flush", "difficulty", "flush", "scale", "flush",
                                      "snelheid", "flush", "bevestiging", "flush", "track", "flush"}));
}

TEST(SaveSettingsOrder, SettingTrackAllowsUsageEventsBeforeTheValueIsStored)
{
    ViewConstants vc;
    WatchingStore store(vc);
    SaveSettings settings(store, vc);
    // Drops what the defaults logged. They stored track as false, so the true that follows counts
    // as a change and is logged.
    store.log.clear();
    settings.setTrack(true);
    EXPECT_EQ(store.trackWhenStored, std::optional<bool>(true));
    EXPECT_EQ(store.log, (QStringList{"track", "flush"}));
    EXPECT_TRUE(vc.TRACK);
}

class SaveSettingsOnDisk : public testfiles::ScratchFolderTest {};

TEST_F(SaveSettingsOnDisk, SettingsSurviveARestart)
{
    ViewConstants vc;
    {
        // The block ends the first run, settings before store, ahead of the second run over the
        // same folder.
        platform::IniKeyValueStore store(dir.path());
        SaveSettings settings(store, vc);
        settings.setScale(1.37);
        settings.setSnelheid(2.5);
        settings.setBevestiging(false);
        settings.setGoogleAnalyticsQuestionAsked(true);
        // Comma and quotes have a meaning of their own in an INI file, so the name must be escaped
        // on writing and come back unchanged.
        settings.setPlayerName("Jan, \"de Boer\"");
    }
    platform::IniKeyValueStore store(dir.path());
    SaveSettings settings(store, vc);
    EXPECT_DOUBLE_EQ(settings.scale(), 1.37);
    EXPECT_DOUBLE_EQ(settings.snelheid(), 2.5);
    EXPECT_FALSE(settings.bevestiging());
    EXPECT_FALSE(settings.track());
    EXPECT_TRUE(settings.googleAnalyticsQuestionAsked());
    EXPECT_EQ(settings.playerName(), QStringLiteral("Jan, \"de Boer\""));
    // Never set by the first run, so this is the default which that run wrote to disk.
    EXPECT_EQ(settings.difficulty(), QStringLiteral("NORMAL"));
}

TEST_F(SaveSettingsOnDisk, WithoutAUsableFolderTheDefaultsHoldForTheRun)
{
    const QString plainFile = dir.filePath("plain");
    testfiles::writeBytes(plainFile, QByteArray());
    ViewConstants vc;
    // No folder can be made below a plain file, so this store has nowhere to write and the
    // settings must live in memory.
    platform::IniKeyValueStore store(plainFile + "/settings");
    SaveSettings settings(store, vc);
    EXPECT_EQ(settings.playerName(), QStringLiteral("Speler"));
    settings.setSnelheid(3);
    EXPECT_DOUBLE_EQ(settings.snelheid(), 3);
}

} // namespace
} // namespace tarvel
