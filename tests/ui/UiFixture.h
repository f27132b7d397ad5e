// A headless table context for the view-models: a manual clock, scripted randomness, recorded
// usage events, settings in memory and a table master that only records what it is asked.
#pragma once

#include "base/StageHost.h"
#include "base/Utils.h"
#include "base/ViewConstants.h"
#include "platform/AnalyticsClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Quitter.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/Tweener.h"
#include "records/Player.h"
#include "settings/SaveSettings.h"
#include "ui/PopUpManager.h"
#include "ui/TableServices.h"
#include "union/Client.h"
#include "union/Room.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tarvel::test {

using Event = platform::RecordingAnalyticsClient::Event;

// Counts the resize notices and can run a test's own step at each of them.
struct FakeStageHost : StageHost {
    void onStageResize() override
    {
        // Counted before the hook runs, so a hook that reads resizes sees the current notice
        // included.
        ++resizes;
        if (onResize)
            onResize();
    }
    int resizes = 0;
    std::function<void()> onResize;
};

// Records every call by name, in order; the bid state is plain fields.
struct FakeTable : TableServices {
    void deal() override { calls << "deal"; }
    void doHerverdeel() override { calls << "doHerverdeel"; }
    void kaartLeggenJa() override { calls << "kaartLeggenJa"; }
    void kaartLeggenNee() override { calls << "kaartLeggenNee"; }
    void laatsteSlagInzien() override { calls << "laatsteSlagInzien"; }
    void clickHerverdeel() override { calls << "clickHerverdeel"; }
    void exitGame() override { calls << "exitGame"; }
    void startTableWithMessage() override { calls << "startTableWithMessage"; }
    void setVisuals() override { calls << "setVisuals"; }
    // The getters are not logged: calls holds only what the table was asked to do, and a test can
    // compare the whole list without knowing how often state was read.
    int iAantalErvoorgaanGeboden() const override { return ervoorgaan; }
    QString troefLaatsteKaart() const override { return laatsteKaart; }
    QString troefSoortGeboden() const override { return soortGeboden; }
    void setTroefSoortGeboden(const QString& soort) override
    {
        // Logged with its argument, for instance "setTroefSoortGeboden 3", and then kept, so the
        // getter gives the new value from here on.
        calls << "setTroefSoortGeboden " + soort;
        soortGeboden = soort;
    }
    Player* getSelf() const override { return self; }
    QString selfID() const override { return id; }
    const QString& selfRole() const override { return role; }
    void calculateStartPos() override
    {
        calls << "calculateStartPos";
        // The hook is optional and runs after the call is logged, so calls made inside it come
        // later in the list.
        if (onCalculateStartPos)
            onCalculateStartPos();
    }
    scene::Node* gameScreenNode() override { return &gameScreen; }

    QStringList calls;
    int ervoorgaan = 0;
    QString laatsteKaart = QStringLiteral("3");
    QString soortGeboden = QStringLiteral("3");
    Player* self = nullptr;
    QString id = QStringLiteral("IDself");
    QString role = QStringLiteral("MASTER");
    std::function<void()> onCalculateStartPos;
    scene::Node gameScreen;
};

// An aggregate with defaults, so a test can write UiContext ctx({551, 881}) or leave the size out.
struct ScreenSize {
    double fullWidth = 1080;
    double fullHeight = 1920;
};

// One table's services, wired the way start-up wires them.
struct UiContext {
    // The order of the steps matters. vc first gets its services and the screen size, from which
    // the zoom limits are worked out; then come the settings built on it, the zoom they hold, and
    // last the manager, which needs the settings. vc keeps plain addresses of members of this
    // object, so a context must stay where it was built.
    explicit UiContext(ScreenSize screen = {})
    {
        vc.scheduler = &scheduler;
        vc.tweener = &tweener;
        vc.random = &random;
        vc.quitter = &quitter;
        vc.tracker = &tracker;
        vc.MAIN = &host;
        vc.fullScreenWidth = vc.stageWidth = screen.fullWidth;
        vc.fullScreenHeight = vc.stageHeight = screen.fullHeight;
        Utils::calculateViewConstantsMinZoomScale(vc);
        settings = std::make_unique<SaveSettings>(store, vc);
        vc.saveSettings = settings.get();
        vc.setZoomFactor(settings->scale());
        // The table's stage is the screen divided by the zoom, cut to whole units: at 1080 x 1920
        // and zoom 1.5 it is 720 x 1280.
        vc.tableStageWidth = static_cast<int>(vc.stageWidth / vc.zoomFactor());
        vc.tableStageHeight = static_cast<int>(vc.stageHeight / vc.zoomFactor());
        vc.ROOM = &room;
        vc.SELF = &self;
        manager = std::make_unique<PopUpManager>(vc, *settings);
        vc.popupManager = manager.get();
    }

    // Changes the table's stage alone; the screen size and the zoom it was derived from keep their
    // values.
    void setStage(double width, double height)
    {
        vc.tableStageWidth = width;
        vc.tableStageHeight = height;
    }

    void allowTracking(bool on) { settings->setTrack(on); }
    std::vector<Event>& events() { return tracker.events; }

    // The declaration order is also the order of construction: tweener takes scheduler, and vc
    // comes after the services it points to. Destruction runs the other way, so manager and
    // settings go before vc, store and scheduler.
    platform::Scheduler scheduler;
    platform::Tweener tweener{scheduler};
    platform::ScriptedRandom random;
    platform::RecordingAnalyticsClient tracker;
    platform::RecordingQuitter quitter;
    platform::MemoryKeyValueStore store;
    FakeStageHost host;
    Room room;
    Client self{QStringLiteral("IDself")};
    ViewConstants vc;
    // Held by pointer because settings and manager can only be built in the constructor's body,
    // after vc has been filled in.
    std::unique_ptr<SaveSettings> settings;
    std::unique_ptr<PopUpManager> manager;
    FakeTable table;
};

// Builds the expected record for an event in the game category, to be compared with entries of
// UiContext::events().
inline Event gameEvent(const QString& action)
{
    return {ViewConstants::TRACKCODE_CAT_GAME, action};
}

} // namespace tarvel::test
