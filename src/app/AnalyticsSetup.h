// Ties one table to Google Analytics 4: the client made from the build's configuration, its
// client id kept in the table's settings, the table's TRACK as the consent, and a quit that
// first gives the usage events still on their way up to a second to leave.
#pragma once

#include "Ga4Analytics.h"
#include "platform/AnalyticsClient.h"
#include "platform/Quitter.h"

#include <functional>
#include <utility>
#include <vector>

namespace tarvel {

class TableContext;
struct TableOptions;

class AnalyticsSetup final : public platform::AnalyticsClient, public platform::Quitter {
public:
    explicit AnalyticsSetup(Ga4Analytics::Config config = Ga4Analytics::buildConfig(),
                            std::function<void()> quitApplication = defaultQuit());

    // Before the table is built: this object becomes its analytics client and its quitter.
    void useFor(TableOptions& options);
    // Right after: the settings and TRACK exist now, and what the start-up sent goes out.
    void attach(TableContext& table);

    // The game checked TRACK already; a table still being built has its events held, and
    // once quitting has begun nothing more is sent.
    void trackEvent(const QString& category, const QString& action) override;
    // Waits for the events in flight, at most Ga4Analytics::QUIT_WAIT_MS, then quits. The table's
    // clock runs on meanwhile, but "application exit" stays the last event of the run.
    void quit() override;

    Ga4Analytics& client() { return client_; }

private:
    static std::function<void()> defaultQuit();

    Ga4Analytics client_;
    std::function<void()> quitApplication_;
    TableContext* table_ = nullptr;
    bool quitting_ = false;
    std::vector<std::pair<QString, QString>> held_;
};

} // namespace tarvel
