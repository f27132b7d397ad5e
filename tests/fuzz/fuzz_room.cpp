// A running table fed whatever the input spells: room messages with real and made-up names,
// fields absent, texts or numbers (card names that exist and that do not, seats in and out
// of turn, numbers where texts belong), mixed with the clock moving on, the human's controls
// and changes of settings and window size. The table must neither crash nor hang.
#include "cards/CardTable.h"
#include "settings/SaveSettings.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "union/IClient.h"
#include "union/Room.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using tarvel::ViewConstants;
using V = tarvel::ViewConstants;

// Enough steps to reach a few games, few enough that one input stays quick.
constexpr int MAX_OPERATIONS = 400;
// Also the furthest that the single-event operation looks ahead for something to fire.
constexpr int MAX_ADVANCE_MS = 8000;
// One stretch of ordinary play: enough steps for a whole game.
constexpr int MAX_PLAY_ON_STEPS = 600;
// After the input: long enough for every pending delay and a computer deal or two.
constexpr double SETTLE_MS = 30 * 1000;
// Ends the settling even if events keep scheduling others with no delay, when the time limit alone
// would never be reached.
constexpr int SETTLE_STEPS = 20000;

// Drops Qt's messages, so warnings set off by odd input neither slow the run nor bury the fuzzer's
// report.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Built on the first call, so the list does not depend on the order in which static objects of
// different source files are initialised. The last entries are near misses: one differs in letter
// case, another has a trailing space, and neither may be taken for the real name.
const QStringList& messageNames()
{
    static const QStringList names{
        V::MSG_DEAL_CARD,
        V::MSG_KAARTEN_VERDEELD,
        V::MSG_VRAAG_GA_JE_ERVOOR,
        V::MSG_ANTWOORD_GA_JE_ERVOOR,
        V::MSG_NEW_GAME,
        V::MSG_SET_TROEF,
        V::MSG_NEXT_PLAYER_IN_GAME,
        V::MSG_NEXT_PLAYER,
        V::MSG_PLAY_CARD,
        V::MSG_SHOW_DEAL_BUTTON,
        V::MSG_COMPUTER_DEAL,
        V::MSG_KAARTEN_TERUG_BIJEEN,
        V::MSG_FOUT_OPNIEUW_HERVERDELEN,
        V::MSG_START_TABLE,
        V::CHAT_MESSAGE,
        QString(),
        QStringLiteral("MSG_deal_card"),
        QStringLiteral("MSG_PLAY_CARD "),
    };
    return names;
}

// Texts for message fields: real modes and flags, and numbers written as text. Some of these sit
// on a parsing edge: -2147483649 is one below the smallest 32-bit int, while 1e9 and nan can be
// read as a double but not as a plain integer.
const QStringList& wordPool()
{
    static const QStringList words{
        V::TRUE,
        V::FALSE,
        V::MODE_2vs2,
        V::MODE_1vs3,
        V::MODE_Troel,
        V::MODE_MISERIE,
        V::MODE_OPEN_MISERIE,
        V::MODE_SOLO,
        V::MODE_SOLOSLIM,
        V::MODE_ABONDANCE_IN_TROEF,
        V::MODE_ABONDANCE_TROEF_KIEZEN,
        V::ATT_ROLE_MASTER,
        QString(),
        QStringLiteral("0"),
        QStringLiteral("-1"),
        QStringLiteral("1"),
        QStringLiteral("4"),
        QStringLiteral("5"),
        QStringLiteral("9"),
        QStringLiteral("12"),
        QStringLiteral("13"),
        QStringLiteral("99"),
        QStringLiteral("-2147483649"),
        QStringLiteral("1e9"),
        QStringLiteral("nan"),
        QStringLiteral(" 3"),
        QStringLiteral("Schoppen Nul"),
        QStringLiteral("Harten"),
        QStringLiteral("ID0.5"),
    };
    return words;
}

// A plain array, because PickValueInArray takes its length from the type. Besides usable seats and
// counts it holds fractions, values far outside the range of int, and NaN, which fails every
// ordered comparison and so slips past a range check written the wrong way round.
const double NUMBERS[] = {0,
                          1,
                          2,
                          3,
                          4,
                          5,
                          -1,
                          6,
                          12,
                          13,
                          14,
                          52,
                          -7,
                          0.5,
                          1e9,
                          -1e300,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};

// Turns one input into one table and a series of operations on it. The constructor picks the
// options and starts the table, run() decodes operations until the bytes or the limit run out, and
// settle() lets the pending events play out. The order in which values are consumed is the input
// format: adding or moving a Consume call gives saved inputs another meaning. FuzzedDataProvider
// takes integers from the end of the data and random-length strings from the front.
class RoomFuzzer {
public:
    RoomFuzzer(FuzzedDataProvider& input) : in_(input)
    {
        // An exhausted provider returns the low end of each range, so even an empty input gives a
        // valid table: seed 0, a 200 by 200 window and NORMAL difficulty.
        tarvel::TableOptions options;
        options.seed = in_.ConsumeIntegral<std::uint32_t>();
        options.wallClockMs = in_.ConsumeIntegralInRange<int>(0, 999);
        options.windowWidth = in_.ConsumeIntegralInRange<int>(200, 2400);
        options.windowHeight = in_.ConsumeIntegralInRange<int>(200, 2400);
        context_ = std::make_unique<tarvel::TableContext>(options);
        human_ = std::make_unique<tarvel::HumanActions>(*context_);
        const QString difficulty = in_.ConsumeBool() ? V::difficulty_EASY : V::difficulty_NORMAL;
        human_->startTable(QStringLiteral("Speler"), difficulty, in_.ConsumeBool());
        // Collected once the table has started, so that text() can name clients that really sit in
        // the room.
        for (tarvel::IClient* client : room().getOccupants())
            seats_.push_back(client->getClientID());
    }

    void run()
    {
        // Every operation consumes at least its own selector, so the loop also ends on short
        // inputs. An operation that runs out of bytes halfway finishes on the low ends of its
        // ranges.
        for (int n = 0; n < MAX_OPERATIONS && in_.remaining_bytes() > 0; ++n)
            operation();
        settle();
    }

private:
    tarvel::Room& room() { return *context_->table().room(); }
    platform::Scheduler& clock() { return context_->scheduler(); }

    void operation()
    {
        // Repeated labels set the weights: out of 14 values, four send a message, two advance the
        // clock, two act for the human and two play on.
        switch (in_.ConsumeIntegralInRange<int>(0, 13)) {
        case 0:
        case 1:
        case 2:
        case 3:
            room().dispatchEvent(message());
            break;
        case 4:
        case 5:
            clock().advanceBy(in_.ConsumeIntegralInRange<int>(0, MAX_ADVANCE_MS));
            break;
        case 6:
            // Fires at most one pending event, so the input can step in between two events that a
            // longer advance would run together.
            clock().fireNext(clock().now() + MAX_ADVANCE_MS);
            break;
        case 7:
        case 8:
            humanAction();
            break;
        case 9:
            // Goes down to 0, below the smallest window a table starts with, to reach layout sums
            // with an empty width or height.
            context_->resizeWindow(in_.ConsumeIntegralInRange<int>(0, 3000),
                                   in_.ConsumeIntegralInRange<int>(0, 3000));
            break;
        case 10:
        case 11:
            playOn(in_.ConsumeIntegralInRange<int>(0, MAX_PLAY_ON_STEPS));
            break;
        case 12:
            // Starts at 1 because delays are divided by the speed.
            context_->settings().setSnelheid(in_.ConsumeIntegralInRange<int>(1, 4));
            break;
        default:
            context_->settings().setBevestiging(in_.ConsumeBool());
            break;
        }
    }

    tarvel::RoomMessage message()
    {
        tarvel::RoomMessage m;
        const QStringList& names = messageNames();
        // The upper bound is one past the last name on purpose. With 18 names, 0 to 17 pick from
        // the list and 18 makes up a type of at most 24 bytes.
        const int pick = in_.ConsumeIntegralInRange<int>(0, static_cast<int>(names.size()));
        m.type =
            pick < names.size() ? names.at(pick) : QString::fromStdString(in_.ConsumeRandomLengthString(24));
        // Payload fields are numbered from 1, so the last one is FIELD_COUNT itself.
        for (int field = 1; field <= tarvel::Payload::FIELD_COUNT; ++field) {
            switch (in_.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                break; // absent
            case 1:
                m.data.var(field) = text();
                break;
            case 2:
                m.data.var(field) = in_.PickValueInArray(NUMBERS);
                break;
            default:
                // Whole numbers around the useful ones: a few below zero, the seats, the 52 cards
                // and a little beyond.
                m.data.var(field) = static_cast<double>(in_.ConsumeIntegralInRange<int>(-3, 60));
                break;
            }
        }
        return m;
    }

    QString text()
    {
        switch (in_.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: {
            const auto& cards = tarvel::cardTable();
            return cards.at(in_.ConsumeIntegralInRange<std::size_t>(0, cards.size() - 1)).naam;
        }
        case 1:
            // Without the check for an empty list, size() - 1 would wrap round to a huge index and
            // at() would throw.
            return seats_.empty() ? QString()
                                  : seats_.at(in_.ConsumeIntegralInRange<std::size_t>(0, seats_.size() - 1));
        case 2: {
            const QStringList& words = wordPool();
            return words.at(in_.ConsumeIntegralInRange<int>(0, static_cast<int>(words.size()) - 1));
        }
        default:
            return QString::fromStdString(in_.ConsumeRandomLengthString(16));
        }
    }

    void humanAction()
    {
        using Bid = tarvel::HumanActions::Bid;
        switch (in_.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
            // Wider at both ends than the cuts from 0 to 10 that ordinary play uses.
            human_->pressDeal(in_.ConsumeIntegralInRange<int>(-2, 12));
            break;
        case 1:
            // The suit and the count also go outside the ranges of playOn, which are 1 to 4 and 9
            // to 12.
            human_->answer(static_cast<Bid>(in_.ConsumeIntegralInRange<int>(0, 7)),
                           in_.ConsumeIntegralInRange<int>(-1, 5),
                           QString::number(in_.ConsumeIntegralInRange<int>(7, 14)));
            break;
        case 2:
            // No card may be on offer, for instance when it is not the human's turn, hence the
            // test for null.
            if (tarvel::C_card* card =
                    human_->kiesKaart(in_.ConsumeBool() ? tarvel::HumanActions::Keuze::Laagste
                                                        : tarvel::HumanActions::Keuze::Hoogste))
                human_->dragCardToTable(card);
            break;
        case 3:
            // Unlike the case above, this takes any card of the pack, whoever holds it, so the
            // table has to refuse most of these drops.
            if (tarvel::C_card* card = anyCard())
                human_->dragCardToTable(card);
            break;
        case 4:
            if (tarvel::C_card* card = anyCard())
                human_->tapCard(card);
            break;
        case 5:
            human_->confirmCard();
            break;
        case 6:
            human_->refuseCard();
            break;
        case 7:
            human_->pressHerverdeel(in_.ConsumeBool());
            break;
        case 8:
            human_->pressLaatsteSlag();
            break;
        default:
            human_->pressGaTerug();
            break;
        }
    }

    // Looks the card up by its name in the running table. The result can be null, which the
    // callers test for.
    tarvel::C_card* anyCard()
    {
        const auto& cards = tarvel::cardTable();
        return context_->table().getClientCard(
            cards.at(in_.ConsumeIntegralInRange<std::size_t>(0, cards.size() - 1)).naam);
    }

    // Ordinary play for a while: the human does what is asked of him and the clock runs, so
    // the messages of the input land in every phase of a game, not only around the first deal.
    void playOn(int steps)
    {
        using Bid = tarvel::HumanActions::Bid;
        // Each continue means that the human did something and the clock stood still. Time moves
        // on in those steps where nothing was asked or the action was refused, so a refusal cannot
        // hold the table at one moment.
        for (int step = 0; step < steps; ++step) {
            if (human_->pressDeal(in_.ConsumeIntegralInRange<int>(0, 10)))
                continue;
            // The answer's values are consumed just when the popup is shown. Once the input is
            // used up the probability comes out as 0, so the human passes.
            if (human_->biddingPopupShown() &&
                human_->answer(in_.ConsumeProbability<double>() < 0.8
                                   ? Bid::Nee
                                   : static_cast<Bid>(in_.ConsumeIntegralInRange<int>(0, 7)),
                               in_.ConsumeIntegralInRange<int>(1, 4),
                               QString::number(in_.ConsumeIntegralInRange<int>(9, 12))))
                continue;
            if (human_->confirmCard())
                continue;
            if (human_->myTurn())
                if (tarvel::C_card* card = human_->kiesKaart())
                    if (human_->dragCardToTable(card))
                        continue;
            // Nothing is due within the next 30 seconds and the human has nothing to do, so
            // further steps would change nothing.
            if (!clock().fireNext(clock().now() + SETTLE_MS))
                return;
        }
    }

    // The table runs on by itself for a while, so whatever the input set up plays out.
    void settle()
    {
        // Fixed before the loop, so events that schedule new ones cannot push the end further
        // away.
        const double end = clock().now() + SETTLE_MS;
        for (int step = 0; step < SETTLE_STEPS && clock().fireNext(end); ++step) {
        }
    }

    // Held by reference, so the provider must outlive the fuzzer.
    FuzzedDataProvider& in_;
    // Declared before human_, which refers to it, so that it is destroyed after it.
    std::unique_ptr<tarvel::TableContext> context_;
    std::unique_ptr<tarvel::HumanActions> human_;
    std::vector<QString> seats_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The handler holds for the whole process, so it is installed once here and not for each
    // input.
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Every input gets a table of its own, torn down on return, so a failing input can be replayed
    // alone.
    RoomFuzzer fuzzer(input);
    fuzzer.run();
    return 0;
}
