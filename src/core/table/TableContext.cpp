/*
 * Assembles a whole table in its constructor and takes it apart in its destructor. Services come
 * from the options or from fallbacks kept here, and are published as bare pointers in vc_. The
 * settings follow, then the room with its clients and computer players, and the table master last,
 * since later steps read what earlier ones put in vc_.
 */
#include "table/TableContext.h"

#include "computer/ComputerPlayerCode.h"
#include "settings/SaveSettings.h"
#include "table/StartUp.h"
#include "table/TableMain.h"
#include "union/Client.h"
#include "union/Room.h"

namespace tarvel {

namespace {
constexpr std::int64_t MS_PER_SECOND = 1000;
const QString COMPUTER_NAMEN[3] = {QStringLiteral("Jan-01"), QStringLiteral("Jef-02"),
                                   QStringLiteral("Jos-03")};
} // namespace

TableContext::TableContext(TableOptions options) : seed_(options.seed)
{
    // The pattern for each service below: the own object is made only when none is given, so the
    // accessors for own services return null otherwise.
    if (options.random == nullptr)
        ownRandom_ = std::make_unique<platform::SeededRandom>(options.seed);
    random_ = options.random ? options.random : ownRandom_.get();
    if (options.store == nullptr)
        ownStore_ = std::make_unique<platform::MemoryKeyValueStore>();
    store_ = options.store ? options.store : ownStore_.get();
    if (options.analytics == nullptr)
        ownAnalytics_ = std::make_unique<platform::RecordingAnalyticsClient>();
    analytics_ = options.analytics ? options.analytics : ownAnalytics_.get();
    if (options.quitter == nullptr)
        ownQuitter_ = std::make_unique<platform::RecordingQuitter>();
    quitter_ = options.quitter ? options.quitter : ownQuitter_.get();
    if (options.wallClock == nullptr)
        ownWallClock_ = std::make_unique<platform::FixedWallClock>(options.wallClockMs);
    wallClock_ = options.wallClock ? options.wallClock : ownWallClock_.get();
    // Comes after the wall clock is settled, because that clock supplies the default.
    clientsMadeAtMs_ = options.clientsMadeAtMs.value_or(wallClock_->now().toMSecsSinceEpoch());

    vc_.scheduler = &scheduler_;
    vc_.tweener = &tweener_;
    vc_.random = random_;
    vc_.quitter = quitter_;
    vc_.tracker = analytics_;
    vc_.wallClock = wallClock_;
    vc_.MAIN = &host_;
    vc_.stageWidth = options.windowWidth;
    vc_.stageHeight = options.windowHeight;
    // Each side falls back on its own: a full screen of 0 by 1000 with a 720 by 900 window gives
    // 720 by 1000.
    vc_.fullScreenWidth = options.fullScreenWidth > 0 ? options.fullScreenWidth : options.windowWidth;
    vc_.fullScreenHeight = options.fullScreenHeight > 0 ? options.fullScreenHeight : options.windowHeight;

    settings_ = startUpSettings(vc_, *store_);
    // The display starts: the logical stage exists before its root object is made.
    vc_.TABLE_STAGE = &stage_;
    host_.onStageResize();
    seatClients(options.decisionRunner);
    table_ = std::make_unique<TableMain>(vc_, v_);
    stage_.addChild(table_.get());
    table_->onStageReady();
}

TableContext::~TableContext()
{
    // The table goes first, as its destructor still takes its listeners off the room through
    // vc_.ROOM; the agents follow while clients and room still stand.
    table_.reset();
    for (auto& agent : agents_)
        agent.reset();
    vc_.saveSettings = nullptr;
}

void TableContext::seatClients(DecisionRunner* runner)
{
    // Only the part within the second is kept: 1234567 gives 567, the same for all four clients.
    const auto wallClockMillisecond = static_cast<int>(clientsMadeAtMs_ % MS_PER_SECOND);
    for (auto& client : clients_)
        client = std::make_unique<Client>(wallClockMillisecond, *random_);
    vc_.SELF = clients_[0].get();
    vc_.COMPUTER1 = clients_[1].get();
    vc_.COMPUTER2 = clients_[2].get();
    vc_.COMPUTER3 = clients_[3].get();

    for (std::size_t i = 0; i < agents_.size(); ++i) {
        // The callbacks look things up when called, not now: table_ is still empty here, so the
        // bid count reads 0 until the table exists.
        ComputerContext context{vc_,
                                v_,
                                [this] {
                                    return vc_.saveSettings != nullptr ? vc_.saveSettings->snelheid()
                                                                       : SaveSettings::DEFAULT_SNELHEID;
                                },
                                [this] { return table_ ? table_->iAantalErvoorgaanGeboden() : 0; },
                                [this] {
                                    return std::vector<IClient*>{clients_[0].get(), clients_[1].get(),
                                                                 clients_[2].get(), clients_[3].get()};
                                },
                                runner};
        // Agent 0 is numbered 1 and plays for client 1, as client 0 is the human.
        agents_[i] = std::make_unique<ComputerPlayerCode>(QString::number(i + 1), clients_[i + 1].get(),
                                                          COMPUTER_NAMEN[i], std::move(context));
    }
    vc_.COMPUTER1CODE = agents_[0].get();
    vc_.COMPUTER2CODE = agents_[1].get();
    vc_.COMPUTER3CODE = agents_[2].get();

    room_ = std::make_unique<Room>();
    vc_.ROOM = room_.get();
    v_.room = room_.get();
    // Joined in the order of clients_, the human first, and before the agents start.
    for (auto& client : clients_)
        room_->join(client.get());
    for (auto& agent : agents_)
        agent->startTableForReal();
}

} // namespace tarvel
