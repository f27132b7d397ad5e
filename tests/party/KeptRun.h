// One run of the game as the keeper sees it: a table, its journal and the human's bot, the
// keeper looking on after every step of the clock, and what the table showed at each save.
#pragma once

#include "HumanBot.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "party/PartyKeeper.h"
#include "platform/KeyValueStore.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/PopupVerderSpelen.h"
#include "ui/TabBerichten.h"

#include <QStringList>

#include <limits>
#include <memory>

namespace tarvel::test {

// What a player sees of a table: the hands, the trick on the table, the score sheet, the log,
// the dialog, the green square and the dealer.
inline QStringList tableShown(TableContext& context)
{
    TableMain& table = context.table();
    QStringList shown;
    if (const Party* party = table.party()) {
        for (const Player* seat : party->players) {
            QStringList hand;
            for (const C_card* card : seat->cards)
                hand << card->naam;
            shown << QStringLiteral("hand %1: %2").arg(seat->i).arg(hand.join(QLatin1Char(',')));
        }
        if (const Game* game = party->currentGame()) {
            QStringList trick;
            if (const Round* round = game->currentRound())
                for (const C_card* card : round->cards)
                    trick << card->naam;
            shown << QStringLiteral("game %1, trump %2, trick %3")
                         .arg(game->mode)
                         .arg(game->troef())
                         .arg(trick.join(','));
        }
    }
    for (const PointsObject& row : table.score())
        shown << QStringLiteral("score %1 %2 %3 %4")
                     .arg(row.speler1)
                     .arg(row.speler2)
                     .arg(row.speler3)
                     .arg(row.speler4);
    if (const TabBerichten* log = table.textScreen())
        for (const TextObject& line : log->berichtenList())
            shown << QStringLiteral("log ") + line.text;
    const QObject* dialog = table.popupManager()->shownPopup();
    shown << QStringLiteral("dialog ") + (dialog != nullptr ? dialog->metaObject()->className() : "none");
    shown << QStringLiteral("green square ") + context.vc().playerIDGroeneVierkant;
    shown << QStringLiteral("dealer ") + context.vc().sDealerID;
    return shown;
}

class KeptRun {
public:
    static constexpr std::int64_t WALL_CLOCK_MS = 1'767'225'600'417;
    static constexpr std::uint64_t MAX_STEPS = 2'000'000;

    // A fresh table, its start held by the keeper if a party is unfinished.
    KeptRun(PartyKeeper& keeper, platform::KeyValueStore& store, std::uint64_t seed)
        : keeper_(keeper), store_(store), seed_(seed)
    {
        TableOptions options = services();
        options.seed = seed;
        adopt(std::make_unique<TableContext>(options), nullptr);
    }
    ~KeptRun()
    {
        if (context_)
            keeper_.unwatch(*context_);
    }
    KeptRun(const KeptRun&) = delete;
    KeptRun& operator=(const KeptRun&) = delete;

    TableOptions services() const
    {
        TableOptions options;
        options.store = &store_;
        options.wallClockMs = WALL_CLOCK_MS;
        return options;
    }

    TableContext& context() { return *context_; }
    TableMain& table() { return context_->table(); }
    PartyJournal& journal() { return *journal_; }

    bool start()
    {
        return HumanActions(*context_).startTable(QStringLiteral("Mieke"), QStringLiteral("NORMAL"));
    }
    PopupVerderSpelen* choice() const
    {
        return qobject_cast<PopupVerderSpelen*>(context_->table().popupManager()->shownPopup());
    }
    // "Verder spelen": the keeper resumes the party, and this run plays on in its table.
    bool playOn()
    {
        bool wanted = false;
        keeper_.offerResume([&wanted] { wanted = true; });
        if (!start() && choice() != nullptr)
            choice()->verder();
        if (!wanted)
            return false;
        ResumedParty resumed = keeper_.resume(services());
        if (!resumed)
            return false;
        adopt(std::move(resumed.context), std::move(resumed.journal));
        return true;
    }

    // What the app does with a resumed table: lays it out for the window it is shown in.
    void layOutAgain() { context_->resizeWindow(context_->vc().stageWidth, context_->vc().stageHeight); }

    // Steps the clock, the bot playing and the keeper keeping, until the condition holds.
    bool runUntil(const std::function<bool()>& done)
    {
        for (std::uint64_t step = 0; step < MAX_STEPS; ++step) {
            if (done())
                return true;
            if (!context_->scheduler().fireNext(std::numeric_limits<double>::infinity()))
                return false;
            bot_->look();
            keeper_.afterChange();
        }
        return false;
    }
    bool playGames(std::size_t games)
    {
        return runUntil([this, games] { return table().score().size() >= games; });
    }
    int logCount(const QString& text)
    {
        const TabBerichten* log = table().textScreen();
        if (log == nullptr)
            return 0;
        return static_cast<int>(std::count_if(log->berichtenList().begin(), log->berichtenList().end(),
                                              [&text](const TextObject& line) { return line.text == text; }));
    }

private:
    void adopt(std::unique_ptr<TableContext> context, std::unique_ptr<PartyJournal> journal)
    {
        auto bot = bot_ ? std::make_unique<sim::HumanBot>(*context, *bot_)
                        : std::make_unique<sim::HumanBot>(*context, seed_);
        bot_.reset();
        journal_.reset();
        journal_ = journal ? std::move(journal) : std::make_unique<PartyJournal>(*context);
        context_ = std::move(context);
        bot_ = std::move(bot);
        keeper_.watch(*context_, *journal_);
    }

    PartyKeeper& keeper_;
    platform::KeyValueStore& store_;
    std::uint64_t seed_;
    std::unique_ptr<TableContext> context_;
    std::unique_ptr<PartyJournal> journal_;
    std::unique_ptr<sim::HumanBot> bot_;
};

} // namespace tarvel::test
