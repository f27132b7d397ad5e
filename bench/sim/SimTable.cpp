/*
 * Builds one complete table without a window and hands out references to its parts. The
 * constructor wires the services into ViewConstants, applies the settings, works out the stage's
 * size and only then creates the TableMain on that same ViewConstants; start() then leaves the
 * join screen. The references are valid only as long as the SimTable lives.
 */
#include "SimTable.h"

#include "StageHost.h"
#include "Utils.h"
#include "V_constants.h"
#include "ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Quitter.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Tweener.h"
#include "settings/SaveSettings.h"
#include "table/TableMain.h"
#include "ui/ScreenJoin.h"

namespace tarvel::sim {

namespace {

// The window of the simulation never changes size; a change of zoom recomputes the stage.
class SimStageHost final : public StageHost {
public:
    explicit SimStageHost(ViewConstants& vc) : vc_(vc) {}
    void onStageResize() override
    {
        // Stage size in table units, with the fraction cut off: 1080 wide at a zoom of 0.7 gives
        // 1542.
        vc_.tableStageWidth = static_cast<int>(vc_.stageWidth / vc_.zoomFactor());
        vc_.tableStageHeight = static_cast<int>(vc_.stageHeight / vc_.zoomFactor());
        if (vc_.TABLE_STAGE != nullptr) {
            vc_.TABLE_STAGE->width = vc_.tableStageWidth;
            vc_.TABLE_STAGE->height = vc_.tableStageHeight;
        }
        // The constructor calls this before it creates the TableMain.
        if (vc_.TABLE_MAIN != nullptr)
            vc_.TABLE_MAIN->resize();
    }

private:
    ViewConstants& vc_;
};

}  // namespace

// Declared in the order they must be built; they are taken down in reverse.
struct SimTable::Parts {
    explicit Parts(std::uint64_t seed) : random(seed) {}

    platform::Scheduler scheduler;
    platform::Tweener tweener{scheduler};
    platform::SeededRandom random;
    platform::RecordingAnalyticsClient tracker;
    platform::RecordingQuitter quitter;
    platform::MemoryKeyValueStore store;
    ViewConstants vc;
    V_constants v;
    SimStageHost host{vc};
    scene::Node stage;
    // Left empty until the constructor's body, because both need a filled-in vc. Declared last,
    // they are destroyed first, while the store and vc they were given still exist.
    std::unique_ptr<SaveSettings> settings;
    std::unique_ptr<TableMain> table;
};

SimTable::SimTable(std::uint64_t seed, const SimTableSettings& wanted) : parts_(std::make_unique<Parts>(seed))
{
    Parts& p = *parts_;
    ViewConstants& vc = p.vc;
    vc.scheduler = &p.scheduler;
    vc.tweener = &p.tweener;
    vc.random = &p.random;
    vc.quitter = &p.quitter;
    vc.tracker = &p.tracker;
    vc.MAIN = &p.host;
    vc.fullScreenWidth = vc.stageWidth = SCREEN_WIDTH;
    vc.fullScreenHeight = vc.stageHeight = SCREEN_HEIGHT;
    Utils::calculateViewConstantsMinZoomScale(vc);

    p.settings = std::make_unique<SaveSettings>(p.store, vc);
    SaveSettings& s = *p.settings;
    s.setGoogleAnalyticsQuestionAsked(true);
    s.setDifficulty(wanted.difficulty);
    s.setSnelheid(wanted.snelheid);
    s.setBevestiging(wanted.bevestiging);
    s.setTrack(wanted.track);
    s.setPlayerName(wanted.playerName);
    vc.saveSettings = &s;
    // The zoom must be set before onStageResize(), which divides by it.
    vc.setZoomFactor(s.scale());
    vc.TABLE_STAGE = &p.stage;
    p.host.onStageResize();

    p.table = std::make_unique<TableMain>(vc, p.v, WALL_CLOCK_MILLISECOND);
    p.stage.addChild(p.table.get());
    p.table->onStageReady();
}

// Defined here because unique_ptr can delete Parts only where its full definition is visible.
SimTable::~SimTable() = default;

void SimTable::start()
{
    // Does nothing when there is no join screen.
    if (ScreenJoin* join = parts_->table->scrJoin())
        join->go();
}

TableMain& SimTable::table()
{
    return *parts_->table;
}

platform::Scheduler& SimTable::scheduler()
{
    return parts_->scheduler;
}

platform::Tweener& SimTable::tweener()
{
    return parts_->tweener;
}

ViewConstants& SimTable::viewConstants()
{
    return parts_->vc;
}

SaveSettings& SimTable::settings()
{
    return *parts_->settings;
}

platform::RecordingAnalyticsClient& SimTable::tracker()
{
    return parts_->tracker;
}

}  // namespace tarvel::sim
