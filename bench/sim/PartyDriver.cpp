/*
 * Drives a party as a loop of single timer steps: fire, count, check, let the bot look, run the
 * caller's hook and perhaps swap the table. Failures are not thrown but stored as text in
 * failure_, and the loop in run() ends once that is no longer empty. A resume replaces context,
 * journal and bot, while the recorder, the store and the step counters carry on. Teardown and
 * resume both let go of the watchers before the context they point into.
 */
#include "PartyDriver.h"

#include "base/ViewConstants.h"
#include "computer/ComputerPlayerCode.h"
#include "party/PartyResume.h"
#include "platform/Scheduler.h"
#include "records/Game.h"
#include "records/Party.h"
#include "SimSettings.h"
#include "settings/SaveSettings.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "union/Client.h"

#include <limits>

namespace tarvel::sim {

namespace {

const char* taskName(HumanBot::Task task)
{
    switch (task) {
    case HumanBot::Task::None:
        return "none";
    case HumanBot::Task::Deal:
        return "deal";
    case HumanBot::Task::Bid:
        return "bid";
    case HumanBot::Task::Confirm:
        return "confirm";
    case HumanBot::Task::PlayCard:
        return "play a card";
    }
    return "?";
}

} // namespace

// store_ is handed on by address, to this context and to each resumed one, so it has to outlive
// them all. The recorder, journal and bot are built on the context and come after it.
PartyDriver::PartyDriver(const PartyPlan& plan, const SimOptions& options, TranscriptWriter::LineSink sink,
                         PartyHooks hooks)
    : plan_(plan), options_(options), hooks_(std::move(hooks))
{
    SimSettings settings;
    settings.difficulty = options.difficulty;
    settings.snelheid = options.speed;
    prefillSettings(store_, settings);
    TableOptions table;
    table.seed = plan.seed;
    table.wallClockMs = WALL_CLOCK_MS;
    table.store = &store_;
    context_ = std::make_unique<TableContext>(table);
    table_ = &context_->table();
    clock_ = &context_->scheduler();
    recorder_ = std::make_unique<PartyRecorder>(*table_, *clock_, plan.seed, std::move(sink));
    if (options.resumeEvery > 0)
        journal_ = std::make_unique<PartyJournal>(*context_);
    bot_ = std::make_unique<HumanBot>(*context_, plan.seed);
    // Drawn by the bot, so the table's own random source is left to the table.
    context_->settings().setBevestiging(bot_->random().next() < BEVESTIGING_SHARE);
    // Only hooks that were given are handed on: a plain run calls nothing for each message.
    if (hooks_.onMessage)
        recorder_->setMessageHook([this](const RoomMessage& message) { hooks_.onMessage(*this, message); });
    if (hooks_.onScore)
        recorder_->setScoreHook([this](const ScoreRow& row) { hooks_.onScore(*this, row); });
}

PartyDriver::~PartyDriver()
{
    // The bot and the recorder let go of the table before it goes.
    if (recorder_)
        recorder_->detach();
    bot_.reset();
    recorder_.reset();
    journal_.reset();
    context_.reset();
}

void PartyDriver::fail(const QString& reason)
{
    // An empty reason would leave the party running, since failed() tests this text.
    if (failure_.isEmpty())
        failure_ = reason;
}

void PartyDriver::start()
{
    const SimSettings wanted;
    // The start line comes as the table starts.
    recorder_->attach();
    if (!HumanActions(*context_).startTable(wanted.playerName, options_.difficulty, true))
        fail(QStringLiteral("the join screen did not start the table"));
    lastProgressAt_ = clock_->now();
}

// The checks after every step come first, so that the loop below runs them without a call:
// they are cheap questions, and the failures are spelled out apart, only when one happens.
inline void PartyDriver::checkProgress()
{
    // Both limits restart when the progress number changes. A gap of exactly 600,000 ms still
    // passes; the step limit catches timers that keep firing while the clock stands still and the
    // time gap stays 0.
    const double now = clock_->now();
    const std::uint64_t progress = recorder_->progress();
    if (progress != lastProgress_) {
        lastProgress_ = progress;
        lastProgressAt_ = now;
        progressStep_ = steps_;
        return;
    }
    if (now - lastProgressAt_ > STALL_VIRTUAL_MS || steps_ - progressStep_ > STALL_STEPS) [[unlikely]]
        failStalled(now);
}

inline void PartyDriver::checkAfterStep()
{
    if (!logAttached_) [[unlikely]]
        attachLogWhenShown();
    // This refers into the bot, so it is read before afterStep: that hook may call resume(), which
    // destroys the bot.
    const BotCounts& counts = bot_->counts();
    if (!recorder_->violation().isEmpty() || counts.missedTouches > 0 || counts.noCardAllowed > 0)
        [[unlikely]]
        failOnBrokenRule();
    bot_->look();
    if (hooks_.afterStep)
        hooks_.afterStep(*this);
    checkProgress();
}

inline void PartyDriver::step()
{
    // The earliest timer, however far off it is.
    if (!clock_->fireNext(std::numeric_limits<double>::infinity())) [[unlikely]] {
        fail(QStringLiteral("stall: no timer left, nothing can happen any more; ") + describe());
        return;
    }
    ++steps_;
    checkAfterStep();
    if (journal_) [[unlikely]]
        resumeWhenDue();
}

void PartyDriver::resumeWhenDue()
{
    // With resumeEvery 500 and a baseline of 1,200, a resume is due at 1,700 messages; a step that
    // jumps to 1,712 triggers just one. The cast meets no negative number, as journal_ exists only
    // when resumeEvery is above zero.
    const std::uint64_t messages = context_->room().deliveries();
    if (!failed() && journal_->started() &&
        messages - messagesAtResume_ >= static_cast<std::uint64_t>(options_.resumeEvery))
        resume();
}

// Needs journal_. The save is resumed before anything is let go, so on a refusal the old table is
// still there for describe().
void PartyDriver::resume()
{
    if (hooks_.beforeResume)
        hooks_.beforeResume(*this);
    const QByteArray save = journal_->save();
    TableOptions options;
    options.store = &store_;
    options.wallClockMs = WALL_CLOCK_MS;
    ResumedParty resumed = resumeParty(save, options);
    if (!resumed) {
        fail(QStringLiteral("the party's save could not be resumed (refusal %1); ")
                 .arg(static_cast<int>(resumed.refusal)) +
             describe());
        return;
    }
    // The bot takes its waiting action along; the old table goes after everything watching it.
    auto bot = std::make_unique<HumanBot>(*resumed.context, *bot_);
    recorder_->detach();
    // Its destructor cancels a waiting timer on the old clock, so it must run before context_ is
    // replaced.
    bot_.reset();
    journal_ = std::move(resumed.journal);
    context_ = std::move(resumed.context);
    // Both point into the context; the old values dangle once it has been replaced.
    table_ = &context_->table();
    clock_ = &context_->scheduler();
    bot_ = std::move(bot);
    recorder_->rebind(*table_, *clock_);
    recorder_->attach();
    ++resumes_;
    // The new room's own count, which need not continue the old one's.
    messagesAtResume_ = context_->room().deliveries();
}

PartyResult PartyDriver::run()
{
    start();
    // A plan of zero games starts the table and takes no step; a failed start skips the loop too.
    // Either way a result is returned.
    while (!failed() && recorder_->games() < plan_.games)
        step();
    return result();
}

// The log exists only once the game screen has built its panels.
void PartyDriver::attachLogWhenShown()
{
    if (table_->textScreen() == nullptr)
        return;
    recorder_->attach();
    logAttached_ = true;
}

void PartyDriver::failOnBrokenRule()
{
    // More than one of these can hold at once; the first in this order is reported, since fail()
    // keeps the first reason.
    if (!recorder_->violation().isEmpty())
        fail(QStringLiteral("points do not add up to zero: ") + recorder_->violation());
    if (bot_->counts().missedTouches > 0)
        fail(QStringLiteral("the human's drag did not start on the card it meant; ") + describe());
    if (bot_->counts().noCardAllowed > 0)
        fail(QStringLiteral("the referee accepts no card of the human's hand in its turn; ") + describe());
}

void PartyDriver::failStalled(double now)
{
    // When both limits are passed, the time is the one named: 612,000 ms without progress reads as
    // 612 virtual seconds.
    if (now - lastProgressAt_ > STALL_VIRTUAL_MS)
        fail(QStringLiteral("stall: no game, deal or gathering for %1 virtual seconds; ")
                 .arg((now - lastProgressAt_) / 1000) +
             describe());
    else
        fail(QStringLiteral("stall: %1 timer steps without progress; ").arg(steps_ - progressStep_) +
             describe());
}

QString PartyDriver::describe() const
{
    // Party, game and manager may each be null, depending on how far the table has come; their
    // parts of the text are then left out.
    TableMain& t = context_->table();
    const Party* party = t.party();
    const Game* game = party != nullptr ? party->currentGame() : nullptr;
    const PopUpManager* manager = t.popupManager();
    QString text =
        QStringLiteral("at t=%1 ms after %2 games").arg(context_->scheduler().now()).arg(recorder_->games());
    text += QStringLiteral(", human's task: ") + QLatin1String(taskName(bot_->whatToDo()));
    if (manager != nullptr && manager->shownPopup() != nullptr)
        text += QStringLiteral(", dialog shown: ") +
                QLatin1String(manager->shownPopup()->metaObject()->className());
    if (game != nullptr)
        text += QStringLiteral(", game %1 closed=%2 turn=seat %3 tricks=%4")
                    .arg(game->mode)
                    .arg(game->gameAfgesloten)
                    .arg(game->currentPlayerI())
                    .arg(game->rounds.size());
    return text;
}

// After a failure the counts and the hash cover what was recorded up to then, so games can be
// below the plan. An empty failure means the party was played out.
PartyResult PartyDriver::result() const
{
    PartyResult r;
    r.index = plan_.index;
    r.seed = plan_.seed;
    r.games = recorder_->games();
    r.deals = recorder_->deals();
    r.tricks = recorder_->tricks();
    r.hash = recorder_->writer().hash();
    r.resumes = resumes_;
    r.failure = failure_;
    return r;
}

PartyResult playParty(const PartyPlan& plan, const SimOptions& options,
                      const TranscriptWriter::LineSink& sink)
{
    PartyDriver driver(plan, options, sink);
    return driver.run();
}

} // namespace tarvel::sim
