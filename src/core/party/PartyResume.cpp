/*
 * Parses the save, builds a fresh table from its seed and window, then gives every saved input
 * again at its clock position. The new journal records what the table takes, and replay() compares
 * it with the save step by step, so the first difference ends the attempt. The caller gets the
 * context and journal together, or neither and a refusal.
 */
#include "party/PartyResume.h"

#include "base/ViewConstants.h"
#include "party/InputReplay.h"
#include "platform/AnalyticsClient.h"
#include "platform/Quitter.h"
#include "settings/SaveSettings.h"
#include "table/TableMain.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"

namespace tarvel {

namespace {

// Nothing that the replay does reaches the world: no usage event, no end of the program.
class Quiet {
public:
    explicit Quiet(ViewConstants& vc) : vc_(vc), tracker_(vc.tracker), quitter_(vc.quitter)
    {
        vc_.tracker = &silentTracker_;
        vc_.quitter = &silentQuitter_;
    }
    // Runs before the context is handed out, so the table leaves with its own tracker and quitter
    // and no pointer into this object.
    ~Quiet()
    {
        vc_.tracker = tracker_;
        vc_.quitter = quitter_;
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    ViewConstants& vc_;
    platform::AnalyticsClient* tracker_;
    platform::Quitter* quitter_;
    platform::RecordingAnalyticsClient silentTracker_;
    platform::RecordingQuitter silentQuitter_;
};

// Fires the table's timers up to the moment: every one due before it, and of those due at that
// very time as many as had fired then. False when the table cannot stand there.
bool reach(platform::Scheduler& clock, const ClockPosition& at)
{
    if (at.ms < clock.now())
        return false;
    while (const auto deadline = clock.nextDeadline()) {
        if (*deadline > at.ms)
            break;
        const bool atTheMoment = *deadline == at.ms;
        // Until the clock arrives at at.ms, its count belongs to an earlier time, so only the
        // saved count is looked at. Example: at is {500, 2}, the clock stands at 400 and three
        // timers are due at 500. The first fires as 2 is not 0, the second as 1 < 2, and then 2 >=
        // 2 leaves the third pending.
        if (atTheMoment && (clock.now() < at.ms ? at.firedAtNow == 0 : clock.firedAtNow() >= at.firedAtNow))
            break;
        clock.fireNext(at.ms);
    }
    clock.jumpTo(at.ms);
    // If fewer timers were due at that time than the save counted, the count falls short and the
    // replay fails here.
    return clock.now() == at.ms && clock.firedAtNow() == at.firedAtNow;
}

// The start screens, as the player went through them.
bool startTable(TableContext& context, const PartyStart& start)
{
    TableMain& table = context.table();
    ScreenJoin* join = table.scrJoin();
    if (join == nullptr)
        return false;
    context.settings().setSnelheid(start.snelheid);
    context.settings().setBevestiging(start.bevestiging);
    ViewConstants& vc = context.vc();
    vc.setZoomFactor(start.zoom);
    if (vc.MAIN != nullptr)
        vc.MAIN->onStageResize();
    // Set just before the join screen is filled in, so draws made while the table was built do not
    // shift those of the party.
    if (auto* seeded = dynamic_cast<platform::SeededRandom*>(&context.random()))
        seeded->setState(start.random);
    join->setPlayerName(start.naam);
    join->setDifficultyIndex(static_cast<int>(join->difficultyValues().indexOf(start.difficulty)));
    join->startGame();
    if (table.navigator()->currentScreen() == ViewConstants::SCREEN_ANALYTICS_QUESTION)
        table.scrAnalytics()->nee();
    return table.party() != nullptr;
}

bool replay(TableContext& context, const PartyJournal& journal, const PartySave& save)
{
    // The order matters: the journal has a start to compare only after the clock was set and the
    // start screens were passed.
    if (!reach(context.scheduler(), save.start.at) || !startTable(context, save.start) ||
        !journal.started() || !(journal.start() == save.start))
        return false;
    // After input i the journal must hold exactly i + 1 entries: i means the input was not
    // recorded, i + 2 that something else was recorded too.
    for (std::size_t i = 0; i < save.inputs.size(); ++i) {
        const TimedInput& input = save.inputs[i];
        // The control took it as it did then, and the table kept it as it did then.
        if (!reach(context.scheduler(), input.at) || !applyInput(context, input.input) ||
            journal.takenCount() != i + 1 || !(journal.taken(i) == input))
            return false;
    }
    return reach(context.scheduler(), save.end.at) && journal.end() == save.end;
}

} // namespace

ResumedParty resumeParty(const QByteArray& bytes, TableOptions options)
{
    ResumedParty resumed;
    const ReadSave read = saveformat::read(bytes);
    if (!read.save) {
        resumed.refusal = read.refusal;
        return resumed;
    }
    const PartySave& save = *read.save;
    options.seed = save.start.seed;
    options.clientsMadeAtMs = save.start.clientsMadeAtMs;
    options.random = nullptr;
    options.windowWidth = save.start.window[0];
    options.windowHeight = save.start.window[1];
    options.fullScreenWidth = save.start.window[2];
    options.fullScreenHeight = save.start.window[3];
    auto context = std::make_unique<TableContext>(options);
    // Declared after the context, so on a refusal the journal is destroyed before the table it was
    // made from.
    auto journal = std::make_unique<PartyJournal>(*context);
    bool same = false;
    {
        const Quiet quiet(context->vc());
        same = replay(*context, *journal, save);
    }
    if (!same) {
        resumed.refusal = SaveRefusal::Diverged;
        // Another version alone is no reason to refuse; it is noted only once the replay has
        // diverged, where it selects the notice.
        resumed.otherVersion = save.gameVersion != ViewConstants::VERSION;
        return resumed;
    }
    resumed.context = std::move(context);
    resumed.journal = std::move(journal);
    return resumed;
}

} // namespace tarvel
