// A whole headless table for the tests: scripted randomness in front of a seeded one, every
// room message recorded, the human's controls, and a step-bounded clock so a stall fails.
#pragma once

#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/CardTable.h"
#include "cards/Deck.h"
#include "platform/Random.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "rules/DealRules.h"
#include "settings/SaveSettings.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "union/Room.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tarvel::test {

using V = ViewConstants;
using Bid = HumanActions::Bid;
using Hands = std::array<QStringList, 4>;

inline constexpr int CLIENT_DRAWS = 4;
inline constexpr int SHUFFLE_DRAWS = 52;

// A card written short: the suit H, S, R or K and the rank 2..10, B, Q, K or A ("KQ" is
// Klaveren Koningin).
inline QString kaart(const QString& code)
{
    static const std::map<QChar, QString> suits{
        {'H', "Harten"}, {'S', "Schoppen"}, {'R', "Ruiten"}, {'K', "Klaveren"}};
    static const std::map<QString, QString> ranks{
        {"B", "Boer"}, {"Q", "Koningin"}, {"K", "Koning"}, {"A", "Aas"}};
    const QString rank = code.mid(1);
    return suits.at(code.at(0)) + QLatin1Char(' ') + (ranks.count(rank) ? ranks.at(rank) : rank);
}

inline QStringList kaarten(const QString& codes)
{
    QStringList names;
    for (const QString& code : codes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        names << kaart(code);
    return names;
}

// The draws that make one shuffle turn `from` (card names in pile order) into `to`.
inline std::vector<double> drawsFor(QStringList from, const QStringList& to)
{
    std::vector<double> draws;
    for (const QString& name : to) {
        const auto index = from.indexOf(name);
        draws.push_back((static_cast<double>(index) + 0.5) / static_cast<double>(from.size()));
        from.removeAt(index);
    }
    return draws;
}

inline QStringList deckOrder()
{
    QStringList names;
    for (const CardIdentity& card : cardTable())
        names << card.naam;
    return names;
}

// The pile, before the cut, that gives each seat the named cards (the rest of each hand is
// filled from the unnamed cards in deck order) when `dealer` deals with cut value `cut`.
inline QStringList pileFor(const Hands& wanted, int dealer, int cut)
{
    QStringList rest = deckOrder();
    for (const QStringList& hand : wanted)
        for (const QString& name : hand)
            rest.removeAll(name);
    std::array<QStringList, 4> hands = wanted;
    for (QStringList& hand : hands)
        while (hand.size() < 13)
            hand << rest.takeFirst();
    QStringList afterCut;
    std::array<int, 4> next{};
    for (int n = 0; n < 52; ++n) {
        const int seat = rules::dealReceiver(n, dealer);
        afterCut << hands[static_cast<std::size_t>(seat)][next[static_cast<std::size_t>(seat)]++];
    }
    const int k = rules::cutCount(cut);
    return afterCut.mid(52 - k) + afterCut.mid(0, 52 - k);
}

struct FixtureOptions {
    std::uint64_t seed = 7;
    double windowWidth = 720;
    double windowHeight = 900;
    bool bevestiging = false;
    double snelheid = 4;
    QString difficulty = V::difficulty_NORMAL;
    bool track = false;
    // The hands of the first deal; empty: whatever the seed gives.
    std::optional<Hands> hands;
    // The first dealer: the human, or a computer seat (whose cut is then 1 to 9).
    int dealer = 0;
    int cut = 3;
    // Draws that follow the first deal: the computers' bidding at the easy difficulty.
    std::vector<double> draws;
    // What the troel dry run draws when the forced deal is a troel (at most 0.35 keeps it).
    std::vector<double> troelDraws{0.1};
};

class TableFixture {
public:
    explicit TableFixture(FixtureOptions options = {}) : options_(options), random_({}, options.seed)
    {
        random_.push({0.11, 0.22, 0.33, 0.44}); // four distinct client identifiers
        if (options.hands) {
            // The start shuffles three times: the first lays the pile, the others keep it.
            random_.push(drawsFor(deckOrder(), pileFor(*options.hands, options.dealer, options.cut)));
            random_.push(std::vector<double>(2 * SHUFFLE_DRAWS, 0.0));
            // The deal dialog's first cut, or the computer dealer's cut.
            random_.push(options.dealer == 0 ? 0.0 : (options.cut - 0.5) / rules::COMPUTER_CUT_VALUES);
            // A forced troel survives the dry run.
            if (forcedDealIsTroel())
                random_.push(options.troelDraws);
        }
        random_.push(options.draws);
        TableOptions table;
        table.seed = options.seed;
        table.random = &random_;
        table.windowWidth = options.windowWidth;
        table.windowHeight = options.windowHeight;
        table.wallClockMs = 1234;
        context_ = std::make_unique<TableContext>(table);
        human_ = std::make_unique<HumanActions>(*context_);
        main().room()->setMessageObserver([this](const RoomMessage& m) { messages.push_back(m); });
    }

    // The settings of the options, then the start screens.
    void start()
    {
        context_->settings().setBevestiging(options_.bevestiging);
        context_->settings().setSnelheid(options_.snelheid);
        human().startTable(QStringLiteral("Speler"), options_.difficulty, options_.track);
        // The party asks its current seat to deal first.
        party().currentPlayerI = options_.dealer;
    }

    // Start and have the first deal made (with the forced hands, if any).
    void startAndDeal()
    {
        start();
        if (options_.dealer == 0)
            ASSERT_TRUE(runUntil([&] { return human().pressDeal(options_.cut); }));
        else
            ASSERT_TRUE(runUntil([&] { return count(V::MSG_KAARTEN_VERDEELD) > 0; }));
    }

    TableContext& context() { return *context_; }
    TableMain& main() { return context_->table(); }
    HumanActions& human() { return *human_; }
    platform::ScriptedRandom& random() { return random_; }
    platform::Scheduler& clock() { return context_->scheduler(); }
    ViewConstants& vc() { return context_->vc(); }
    Party& party() { return *main().party(); }
    Game* game() { return main().party() ? main().party()->currentGame() : nullptr; }
    C_card* card(const QString& naam) { return main().getClientCard(naam); }

    void advance(double ms) { clock().advanceBy(ms); }

    // Fires timers one moment at a time until the condition holds; false when it never does
    // within the virtual time or step bound.
    bool runUntil(const std::function<bool()>& done, double maxMs = 10 * 60 * 1000, int maxSteps = 200000)
    {
        const double end = clock().now() + maxMs;
        for (int step = 0; step < maxSteps; ++step) {
            if (done())
                return true;
            if (!clock().fireNext(end))
                return done();
        }
        return false;
    }

    QStringList log() const
    {
        QStringList lines;
        if (const TabBerichten* tab = context_->table().textScreen())
            for (const TextObject& line : tab->berichtenList())
                lines << line.text;
        return lines;
    }
    const std::vector<TextObject>& logObjects() const
    {
        return context_->table().textScreen()->berichtenList();
    }

    std::vector<RoomMessage> sent(const QString& type) const
    {
        std::vector<RoomMessage> found;
        for (const RoomMessage& m : messages)
            if (m.type == type)
                found.push_back(m);
        return found;
    }
    int count(const QString& type) const { return static_cast<int>(sent(type).size()); }

    std::vector<RoomMessage> messages;

private:
    bool forcedDealIsTroel() const
    {
        std::vector<rules::SuitValue> pile;
        for (const QString& name : pileFor(*options_.hands, options_.dealer, options_.cut)) {
            const CardIdentity& c = cardTable()[static_cast<std::size_t>(*cardPosition(name))];
            pile.push_back({c.soort, c.value});
        }
        return rules::testDealTroel(pile, options_.cut, options_.dealer);
    }

    FixtureOptions options_;
    platform::ScriptedRandom random_;
    std::unique_ptr<TableContext> context_;
    std::unique_ptr<HumanActions> human_;
};

} // namespace tarvel::test
