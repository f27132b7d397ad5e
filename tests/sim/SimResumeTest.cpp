// Parties thrown away and resumed from their save, again and again: after every few room
// messages, and at every event of seeded deals, in each of the table's waiting windows, the
// resumed tables play the rest of the party byte for byte as the table that was never stopped.
#include "PartyDriver.h"
#include "SimRunner.h"
#include "base/ViewConstants.h"
#include "records/Game.h"
#include "records/Party.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupQuestion.h"
#include "union/Client.h"

#include <gtest/gtest.h>

namespace tarvel::sim {
namespace {

using V = ViewConstants;

// The two runs of a comparison differ only in resumeEvery, where 0 means the party is never
// stopped.
SimOptions shortRun(int resumeEvery)
{
    SimOptions options;
    options.games = 6;
    options.seed = 1;
    options.speed = 4;
    options.resumeEvery = resumeEvery;
    return options;
}

class ResumeEvery : public ::testing::TestWithParam<int> {};

TEST_P(ResumeEvery, KeepsTheSignatureOfTheRunNeverStopped)
{
    // The reference run is played here as well, not compared with a stored hash, so a change of
    // the rules or the transcript does not break this test as long as both runs change alike.
    const SimSummary plain = runSimulation(shortRun(0), playParty);
    const SimSummary resumed = runSimulation(shortRun(GetParam()), playParty);
    ASSERT_TRUE(plain.ok());
    ASSERT_TRUE(resumed.ok()) << resumed.failures.front().failure.toStdString();
    // Without this, a run that never resumed would pass, as it would trivially equal the plain
    // one.
    EXPECT_GT(resumed.resumes, 0u);
    EXPECT_EQ(resumed.games, plain.games);
    EXPECT_EQ(hashHex(resumed.hash), hashHex(plain.hash));
}

// 1 stops after every message. The larger numbers let a resumed table play on for a while before
// it is thrown away in its turn.
INSTANTIATE_TEST_SUITE_P(Messages, ResumeEvery, ::testing::Values(1, 2, 7, 40));

// What the table was waiting for when it was thrown away.
struct Windows {
    // Each field counts resumes that fell in that window. The windows are tested apart from each
    // other, so one resume can count in several of them.
    int afterGame = 0;
    int computerDealGuard = 0;
    int beforeBiddingPopup = 0;
    int redeal = 0;
    int allPass = 0;
    int openMiserie = 0;
};

// Looks at each resume, and orders one redeal in the middle of a game, so that one comes too.
class WindowWatcher {
public:
    // The hooks keep a pointer to this watcher, so it must outlive the driver they are given to.
    PartyHooks hooks()
    {
        PartyHooks h;
        h.onMessage = [this](PartyDriver& d, const RoomMessage& m) { onMessage(d, m); };
        h.onScore = [this](PartyDriver& d, const ScoreRow&) {
            // The pause shortens with the speed: at speed 4 it is 4000 / 4 = 1000 ms. The speed is
            // read when the score comes, and a later change does not move the end.
            pauseAfterGameUntil_ = d.now() + AFTER_GAME_MS / d.context().settings().snelheid();
        };
        h.afterStep = [this](PartyDriver& d) { redealOnce(d); };
        h.beforeResume = [this](PartyDriver& d) { look(d); };
        return h;
    }
    const Windows& seen() const { return seen_; }

private:
    static constexpr double AFTER_GAME_MS = 4000;
    static constexpr std::uint64_t REDEAL_IN_GAME = 3;
    static constexpr std::size_t REDEAL_AFTER_TRICKS = 2;

    // Follows the windows from the messages alone. A question to another client clears humanAsked_
    // too. Cards that are gathered mean an all-pass only when no redeal was announced before them,
    // so redealing_ has to be set first; a finished deal closes both windows.
    void onMessage(PartyDriver& d, const RoomMessage& m)
    {
        if (m.type == V::MSG_VRAAG_GA_JE_ERVOOR)
            humanAsked_ = m.data.var(1).text() == d.context().vc().SELF->getClientID();
        else if (m.type == V::MSG_ANTWOORD_GA_JE_ERVOOR)
            humanAsked_ = false;
        else if (m.type == V::MSG_FOUT_OPNIEUW_HERVERDELEN)
            redealing_ = true;
        else if (m.type == V::MSG_KAARTEN_TERUG_BIJEEN)
            allPassed_ = !redealing_;
        else if (m.type == V::MSG_KAARTEN_VERDEELD)
            redealing_ = allPassed_ = false;
    }

    // Tried after every step until a press succeeds, and then never again. It waits for the
    // recorder to count at least 3 games and for an open game with more than 2 rounds, so the
    // redeal falls in the middle of play.
    void redealOnce(PartyDriver& d)
    {
        const Game* game = d.table().party() != nullptr ? d.table().party()->currentGame() : nullptr;
        if (redealt_ || d.recorder().games() < REDEAL_IN_GAME || game == nullptr || game->gameAfgesloten ||
            game->rounds.size() <= REDEAL_AFTER_TRICKS)
            return;
        // A refused press leaves this false, and the next step tries again.
        redealt_ = HumanActions(d.context()).pressRedeal();
    }

    // Runs just before the table is thrown away, so the table and its game are fetched anew each
    // time and no pointer to them is kept.
    void look(PartyDriver& d)
    {
        TableMain& table = d.table();
        const Game* game = table.party() != nullptr ? table.party()->currentGame() : nullptr;
        // The cast gives null both for no popup and for a popup of another kind, so only a
        // question on the screen counts as shown.
        const bool popupShown = qobject_cast<PopupQuestion*>(table.popupManager()->shownPopup()) != nullptr;
        seen_.afterGame += d.now() < pauseAfterGameUntil_ ? 1 : 0;
        seen_.computerDealGuard += table.dealBinnen10sec() ? 1 : 0;
        seen_.beforeBiddingPopup += humanAsked_ && !popupShown ? 1 : 0;
        seen_.redeal += redealing_ ? 1 : 0;
        seen_.allPass += allPassed_ ? 1 : 0;
        seen_.openMiserie += game != nullptr && !game->gameAfgesloten && game->mode == V::MODE_OPEN_MISERIE;
    }

    // The state lives in the watcher and not in the table, so it carries over from one resumed
    // table to the next.
    Windows seen_;
    double pauseAfterGameUntil_ = 0;
    bool humanAsked_ = false;
    bool redealing_ = false;
    bool allPassed_ = false;
    bool redealt_ = false;
};

QByteArray transcriptOf(int resumeEvery, WindowWatcher& watcher, PartyResult& result)
{
    // Seed 182 brings an all-pass and the human's open miserie within its first games.
    SimOptions options = shortRun(resumeEvery);
    QByteArray bytes;
    // Party 0 with seed 182 and 5 games. The driver is run directly, since runSimulation gives
    // only a summary and this test compares the bytes themselves.
    PartyDriver driver(
        {0, 182, 5}, options, [&bytes](const QByteArray& line) { bytes += line; }, watcher.hooks());
    result = driver.run();
    return bytes;
}

TEST(Resume, AtEveryEventOfSeededDealsTheRestOfThePartyIsTheSame)
{
    // Each run needs a watcher of its own: a watcher orders its redeal once, and both parties must
    // get it at the same point or their transcripts would differ for that reason alone.
    WindowWatcher plainWatcher;
    WindowWatcher resumedWatcher;
    PartyResult plain;
    PartyResult resumed;
    const QByteArray uninterrupted = transcriptOf(0, plainWatcher, plain);
    const QByteArray everyEvent = transcriptOf(1, resumedWatcher, resumed);
    // Failures come first: two parties that broke off at the same point could still have equal
    // transcripts.
    ASSERT_TRUE(plain.failure.isEmpty()) << plain.failure.toStdString();
    ASSERT_TRUE(resumed.failure.isEmpty()) << resumed.failure.toStdString();
    EXPECT_EQ(everyEvent, uninterrupted);

    // Equal transcripts say nothing about a window in which no resume fell, so each window must
    // have been hit at least once. Another seed or rhythm of play may need a new choice of seed
    // here.
    const Windows& seen = resumedWatcher.seen();
    EXPECT_GT(seen.afterGame, 0);
    EXPECT_GT(seen.computerDealGuard, 0);
    EXPECT_GT(seen.beforeBiddingPopup, 0);
    EXPECT_GT(seen.redeal, 0);
    EXPECT_GT(seen.allPass, 0);
    EXPECT_GT(seen.openMiserie, 0);
}

} // namespace
} // namespace tarvel::sim
