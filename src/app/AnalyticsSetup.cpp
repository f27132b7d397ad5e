// The usage events of one table, wired to the settings store and to quitting.
#include "AnalyticsSetup.h"

#include "base/ViewConstants.h"
#include "settings/SaveSettings.h"
#include "table/TableContext.h"

#include <QCoreApplication>

namespace tarvel {

AnalyticsSetup::AnalyticsSetup(Ga4Analytics::Config config, std::function<void()> quitApplication)
    : client_(std::move(config),
              Ga4Analytics::IdStore{
                  .read = [this] { return table_ ? table_->settings().analyticsClientId() : QString(); },
                  .write =
                      [this](const QString& id) {
                          if (table_)
                              table_->settings().setAnalyticsClientId(id);
                      },
                  .trackingAllowed = [this] { return table_ && table_->vc().TRACK; }}),
      quitApplication_(std::move(quitApplication))
{
}

std::function<void()> AnalyticsSetup::defaultQuit()
{
    return [] { QCoreApplication::quit(); };
}

void AnalyticsSetup::useFor(TableOptions& options)
{
    options.analytics = this;
    options.quitter = this;
}

void AnalyticsSetup::attach(TableContext& table)
{
    table_ = &table;
    // The start-up's "application start" was decided while the settings were being read; its
    // client id is the one those settings hold, so it leaves only now.
    for (const auto& [category, action] : std::exchange(held_, {}))
        client_.trackEvent(category, action);
}

void AnalyticsSetup::trackEvent(const QString& category, const QString& action)
{
    if (quitting_)
        return;
    if (table_ == nullptr) {
        held_.emplace_back(category, action);
        return;
    }
    client_.trackEvent(category, action);
}

void AnalyticsSetup::quit()
{
    quitting_ = true;
    client_.waitForPending(Ga4Analytics::QUIT_WAIT_MS);
    if (quitApplication_)
        quitApplication_();
}

} // namespace tarvel
