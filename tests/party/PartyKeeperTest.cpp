// The keeper across runs of the game: a party left at any moment is offered after "Start" and
// plays on exactly where its last save was written, "Nieuw spel" keeps the old party in the
// history, a save that cannot be played on is moved aside and the new party says so, and a
// folder that takes no writes lets the game go on, says so once and tries again.
#include "KeptRun.h"
#include "transcript/TranscriptHash.h"
#include "party/SaveNotices.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

const QString SAVE = PartyKeeper::SAVE_FILE;

class Keeper : public ::testing::Test {
protected:
    // A keeper that writes at once, and notes what the watched table showed whenever it saved.
    PartyKeeper& newKeeper(KeptRun** watched = nullptr)
    {
        auto self = std::make_shared<PartyKeeper*>(nullptr);
        keepers.push_back(std::make_unique<PartyKeeper>(
            folder, [this, watched, self](const QString& name, const QByteArray& bytes) {
                const bool ok = folder.write(name, bytes);
                if (ok && name == SAVE && watched != nullptr && *watched != nullptr)
                    shownAtSave = tableShown((*watched)->context());
                (*self)->written(name, ok);
            }));
        *self = keepers.back().get();
        return *keepers.back();
    }
    std::vector<QString> brokenFiles() const
    {
        std::vector<QString> names;
        for (const auto& [name, bytes] : folder.files)
            if (name.startsWith(SAVE + QStringLiteral(".broken-")))
                names.push_back(name);
        return names;
    }
    // The first run plays a while and stops in the middle of its fourth game.
    void leaveAPartyUnfinished()
    {
        KeptRun* watched = nullptr;
        KeptRun first(newKeeper(&watched), store, 11);
        watched = &first;
        ASSERT_TRUE(first.start());
        ASSERT_TRUE(first.playGames(3));
        ASSERT_TRUE(first.runUntil([&] { return first.table().party()->currentGame()->rounds.size() > 4; }));
        partyGames = first.table().score().size();
        watched = nullptr;
    }

    platform::MemoryDataFolder folder;
    platform::MemoryKeyValueStore store;
    std::vector<std::unique_ptr<PartyKeeper>> keepers;
    QStringList shownAtSave;
    std::size_t partyGames = 0;
};

TEST_F(Keeper, APartyLeftUnfinishedIsOfferedAfterStartAndPlaysOnWhereItWasLastSavedAgainAndAgain)
{
    leaveAPartyUnfinished();
    PartyKeeper& next = newKeeper();
    ASSERT_TRUE(next.hasUnfinishedParty());
    KeptRun second(next, store, 12);
    next.offerResume([] {});
    EXPECT_FALSE(second.start());
    ASSERT_NE(second.choice(), nullptr);
    EXPECT_EQ(second.choice()->text(),
              QStringLiteral("Het vorige spel is nog niet uitgespeeld: er zijn 3 spelletjes gespeeld."));

    KeptRun* watched = nullptr;
    KeptRun third(newKeeper(&watched), store, 13);
    watched = &third;
    ASSERT_TRUE(third.playOn());
    EXPECT_EQ(tableShown(third.context()), shownAtSave);
    EXPECT_EQ(keepers.back()->history().games().size(), partyGames);
    // It goes on, laid out for its window as the app lays it out, and is kept as before.
    third.layOutAgain();
    const QByteArray before = folder.files.at(SAVE);
    ASSERT_TRUE(third.playGames(partyGames + 1));
    ASSERT_TRUE(third.runUntil([&] { return third.table().party()->currentGame()->rounds.size() > 2; }));
    EXPECT_NE(folder.files.at(SAVE), before);
    EXPECT_EQ(keepers.back()->history().games().size(), partyGames + 1);
    watched = nullptr;

    // And a party resumed once is resumed again.
    KeptRun fourth(newKeeper(), store, 14);
    ASSERT_TRUE(fourth.playOn());
    EXPECT_EQ(tableShown(fourth.context()), shownAtSave);
}

TEST_F(Keeper, NieuwSpelStartsAfreshAndKeepsTheOldPartyInTheHistory)
{
    leaveAPartyUnfinished();
    PartyKeeper& next = newKeeper();
    KeptRun second(next, store, 12);
    next.offerResume([] { ADD_FAILURE() << "no resume was asked for"; });
    second.start();
    ASSERT_NE(second.choice(), nullptr);
    second.choice()->nieuw();
    ASSERT_NE(second.table().party(), nullptr);
    ASSERT_TRUE(second.playGames(1));

    EXPECT_EQ(saveformat::read(folder.files.at(SAVE)).save->start.seed, 12u);
    ASSERT_EQ(next.history().parties().size(), 2u);
    EXPECT_EQ(next.history().parties().front().games, static_cast<int>(partyGames));
    EXPECT_EQ(next.history().parties().back().games, 1);
    EXPECT_TRUE(brokenFiles().empty());
}

struct Spoil {
    const char* what;
    QByteArray bytes;
    SaveNotice notice;
};

class UnreadableSave : public Keeper, public ::testing::WithParamInterface<Spoil> {};

TEST_P(UnreadableSave, IsMovedAsideUntouchedAndTheNewPartySaysSoOnce)
{
    folder.files[SAVE] = GetParam().bytes;
    PartyKeeper& keeper = newKeeper();
    EXPECT_FALSE(keeper.hasUnfinishedParty());
    ASSERT_EQ(brokenFiles().size(), 1u);
    EXPECT_EQ(folder.files.at(brokenFiles().front()), GetParam().bytes);

    KeptRun run(keeper, store, 21);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.playGames(1));
    EXPECT_EQ(run.logCount(saveNoticeText(GetParam().notice)), 1);
    EXPECT_TRUE(saveformat::read(folder.files.at(SAVE)).save);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSave,
    ::testing::Values(
        Spoil{"empty", QByteArray(), SaveNotice::NietHervat},
        Spoil{"cut off", QByteArray("tarvel-partij 1\nspel 1.3.3\nbegin 1 2"), SaveNotice::NietHervat},
        Spoil{"noise", QByteArray("\x7f\x45\x4c\x46\x02\x01", 6), SaveNotice::NietHervat},
        Spoil{"newer", QByteArray("tarvel-partij 9\nwhatever comes\n"), SaveNotice::NieuwereVersie}),
    [](const ::testing::TestParamInfo<Spoil>& info) {
        return QString::fromLatin1(info.param.what).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// A save that reads well but whose inputs no longer fit the table: signed again after the change.
QByteArray signedAgain(QByteArray save)
{
    const qsizetype end = save.lastIndexOf("eind ");
    QByteArray body = save.left(end);
    QByteArray last = save.mid(end);
    last.chop(17);
    return body + last +
           QByteArray::number(static_cast<qulonglong>(TranscriptHash::of(
                                  body.constData(), static_cast<std::size_t>(body.size()))),
                              16)
               .rightJustified(16, '0') +
           '\n';
}

// Its first deal turned into a look at a line of the log: the inputs after it no longer fit.
QByteArray diverging(QByteArray save, bool otherVersion)
{
    save.replace(" deal ", " bericht ");
    if (otherVersion)
        save.replace("spel 1.3.3\n", "spel 1.2.9\n");
    return signedAgain(save);
}

class DivergingSave : public Keeper, public ::testing::WithParamInterface<bool> {};

TEST_P(DivergingSave, IsRefusedAtVerderSpelenAndANewPartyStartsThatSaysSo)
{
    leaveAPartyUnfinished();
    folder.files[SAVE] = diverging(folder.files.at(SAVE), GetParam());

    KeptRun run(newKeeper(), store, 31);
    ASSERT_TRUE(keepers.back()->hasUnfinishedParty());
    EXPECT_FALSE(run.playOn());
    ASSERT_NE(run.table().party(), nullptr);
    ASSERT_EQ(brokenFiles().size(), 1u);
    ASSERT_TRUE(run.playGames(1));
    EXPECT_EQ(run.logCount(saveNoticeText(GetParam() ? SaveNotice::AndereVersie : SaveNotice::NietHervat)),
              1);
}

INSTANTIATE_TEST_SUITE_P(FromThisOrAnotherVersion, DivergingSave, ::testing::Bool());

TEST_F(Keeper, ASaveOfAnotherVersionThatPlaysTheSameIsPlayedOn)
{
    leaveAPartyUnfinished();
    QByteArray save = folder.files.at(SAVE);
    folder.files[SAVE] = signedAgain(save.replace("spel 1.3.3\n", "spel 1.2.9\n"));
    KeptRun run(newKeeper(), store, 32);
    ASSERT_TRUE(run.playOn());
    EXPECT_EQ(run.table().score().size(), partyGames);
    EXPECT_TRUE(brokenFiles().empty());
}

TEST_F(Keeper, AFolderThatTakesNoWritesLetsThePartyGoOnSaysSoOnceAndTriesAgain)
{
    folder.writable = false;
    PartyKeeper& keeper = newKeeper();
    KeptRun run(keeper, store, 41);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.playGames(2));
    const QString notice = saveNoticeText(SaveNotice::NietBewaard);
    EXPECT_EQ(run.logCount(notice), 1);
    EXPECT_EQ(folder.files.count(SAVE), 0u);
    const int tried = folder.writes;
    EXPECT_GT(tried, 10);

    folder.writable = true;
    ASSERT_TRUE(run.playGames(3));
    ASSERT_TRUE(saveformat::read(folder.files.at(SAVE)).save);
    EXPECT_EQ(run.logCount(notice), 1);

    folder.writable = false;
    ASSERT_TRUE(run.playGames(4));
    EXPECT_EQ(run.logCount(notice), 2);
}

} // namespace
} // namespace tarvel::test
