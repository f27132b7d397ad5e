// Sends usage events (a category and an action) to the analytics service.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace platform {

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    // Fire and forget: the game never waits for or looks at a result.
    virtual void trackEvent(const QString& category, const QString& action) = 0;
};

// Sends nothing; used when no analytics service is configured.
class NullAnalyticsClient final : public AnalyticsClient {
public:
    void trackEvent(const QString&, const QString&) override {}
};

// Remembers every event, for tests.
class RecordingAnalyticsClient final : public AnalyticsClient {
public:
    struct Event {
        QString category;
        QString action;
        bool operator==(const Event& other) const = default;
    };
    void trackEvent(const QString& category, const QString& action) override
    {
        events.push_back({category, action});
    }
    std::vector<Event> events;
};

} // namespace platform
