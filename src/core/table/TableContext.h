// One whole table in one object: the clock, the tweens, the randomness, the services, both
// registries, the settings, the stage, the room with its four seats, the computer players and
// the table master with its screens. Any number of them live side by side in one process.
#pragma once

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Quitter.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Tweener.h"
#include "platform/WallClock.h"
#include "scene/Node.h"
#include "table/HeadlessStage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace tarvel {

class Client;
class ComputerPlayerCode;
class DecisionRunner;
class Room;
class SaveSettings;
class TableMain;

struct TableOptions {
    // The seed of the table's random source when none is given.
    std::uint64_t seed = 1;
    // Every random draw of the table; stays the caller's. A scripted source forces deals.
    platform::Random* random = nullptr;
    // The window and the full screen, in device pixels; a full screen of 0 is the window.
    double windowWidth = 720;
    double windowHeight = 900;
    double fullScreenWidth = 0;
    double fullScreenHeight = 0;
    // The wall clock; stays the caller's. Without one the table's own clock stands still at
    // wallClockMs. The clients' identifiers carry its milliseconds, the score rows its date.
    platform::WallClock* wallClock = nullptr;
    std::int64_t wallClockMs = 0;
    // The moment whose milliseconds the clients' identifiers carry; none: the wall clock's now.
    // A resumed party brings the moment its table was first made.
    std::optional<std::int64_t> clientsMadeAtMs;
    // Services; each stays the caller's. Without one the table uses its own: settings in
    // memory, usage events recorded, a quit only counted.
    platform::KeyValueStore* store = nullptr;
    platform::AnalyticsClient* analytics = nullptr;
    platform::Quitter* quitter = nullptr;
    // Where the computer players' searches run; none: at once, on the table's thread.
    DecisionRunner* decisionRunner = nullptr;
};

class TableContext {
public:
    explicit TableContext(TableOptions options = {});
    ~TableContext();
    TableContext(const TableContext&) = delete;
    TableContext& operator=(const TableContext&) = delete;

    platform::Scheduler& scheduler() { return scheduler_; }
    platform::Tweener& tweener() { return tweener_; }
    platform::Random& random() { return *random_; }
    platform::KeyValueStore& store() { return *store_; }
    platform::AnalyticsClient& analytics() { return *analytics_; }
    platform::Quitter& quitter() { return *quitter_; }
    platform::WallClock& wallClock() { return *wallClock_; }
    // The table's own services, when none was given.
    platform::RecordingAnalyticsClient* recordedAnalytics() { return ownAnalytics_.get(); }
    platform::RecordingQuitter* recordedQuitter() { return ownQuitter_.get(); }
    platform::MemoryKeyValueStore* memoryStore() { return ownStore_.get(); }

    ViewConstants& vc() { return vc_; }
    V_constants& v() { return v_; }
    SaveSettings& settings() { return *settings_; }
    HeadlessStageHost& stageHost() { return host_; }
    scene::Node& stage() { return stage_; }
    scene::TouchDispatcher& touch() { return touch_; }
    TableMain& table() { return *table_; }
    Room& room() { return *room_; }

    // What the table was made from: its clients' identifiers and, with its own source, every draw.
    std::uint64_t seed() const { return seed_; }
    std::int64_t clientsMadeAtMs() const { return clientsMadeAtMs_; }

    // The window took a new size (device pixels): new stage, new layout.
    void resizeWindow(double width, double height) { host_.setWindowSize(width, height); }

private:
    // The room, the human's client and the three computer clients (identifiers from the wall
    // clock's millisecond), and the three computer players, who listen from then on.
    void seatClients(DecisionRunner* runner);

    std::uint64_t seed_ = 0;
    std::int64_t clientsMadeAtMs_ = 0;
    platform::Scheduler scheduler_;
    platform::Tweener tweener_{scheduler_};
    std::unique_ptr<platform::Random> ownRandom_;
    std::unique_ptr<platform::MemoryKeyValueStore> ownStore_;
    std::unique_ptr<platform::RecordingAnalyticsClient> ownAnalytics_;
    std::unique_ptr<platform::RecordingQuitter> ownQuitter_;
    std::unique_ptr<platform::FixedWallClock> ownWallClock_;
    platform::Random* random_ = nullptr;
    platform::KeyValueStore* store_ = nullptr;
    platform::AnalyticsClient* analytics_ = nullptr;
    platform::Quitter* quitter_ = nullptr;
    platform::WallClock* wallClock_ = nullptr;
    ViewConstants vc_;
    V_constants v_;
    std::unique_ptr<SaveSettings> settings_;
    scene::Node stage_;
    HeadlessStageHost host_{vc_};
    // The room outlives the clients and the agents listening to it, and they the table.
    std::unique_ptr<Room> room_;
    std::array<std::unique_ptr<Client>, 4> clients_;
    std::array<std::unique_ptr<ComputerPlayerCode>, 3> agents_;
    std::unique_ptr<TableMain> table_;
    scene::TouchDispatcher touch_{&stage_};
};

} // namespace tarvel
