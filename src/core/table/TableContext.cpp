/*
 * Assembles a table: picks the services, fills the shared constants, runs the start-up sequence
 * and only then creates the table master on its stage. The constants hold plain pointers to
 * members of this object or to the caller's services, so the caller's must outlive it.
 */
#include "table/TableContext.h"

#include "settings/SaveSettings.h"
#include "table/StartUp.h"
#include "table/TableMain.h"

namespace tarvel {

namespace {
constexpr std::int64_t MS_PER_SECOND = 1000;
}

TableContext::TableContext(TableOptions options)
{
    // An own service is made only when the caller gave none; otherwise its owning pointer stays
    // null, and so does what recordedAnalytics() and its siblings return.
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

    vc_.scheduler = &scheduler_;
    vc_.tweener = &tweener_;
    vc_.random = random_;
    vc_.quitter = quitter_;
    vc_.tracker = analytics_;
    vc_.MAIN = &host_;
    vc_.stageWidth = options.windowWidth;
    vc_.stageHeight = options.windowHeight;
    vc_.fullScreenWidth = options.fullScreenWidth > 0 ? options.fullScreenWidth : options.windowWidth;
    vc_.fullScreenHeight = options.fullScreenHeight > 0 ? options.fullScreenHeight : options.windowHeight;

    // Needs the tracker and screen sizes set above.
    settings_ = startUpSettings(vc_, *store_);
    // The display starts: the logical stage exists before its root object is made.
    vc_.TABLE_STAGE = &stage_;
    host_.onStageResize();
    // Only the milliseconds within the second are passed: 12345 gives 345.
    table_ = std::make_unique<TableMain>(vc_, v_, static_cast<int>(options.wallClockMs % MS_PER_SECOND));
    stage_.addChild(table_.get());
    table_->onStageReady();
}

TableContext::~TableContext()
{
    // The table goes first, while the settings, stage and clock it was built on still exist.
    table_.reset();
    vc_.saveSettings = nullptr;
}

} // namespace tarvel
