// What Google Analytics 4 accepts as an event: the name and parameter rules of the Measurement
// Protocol, and the JSON body of one request. Pure text work, so it is tested without a network.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::ga4 {

constexpr int MAX_EVENT_NAME_LENGTH = 40;
constexpr int MAX_PARAM_VALUE_LENGTH = 100;
constexpr int MAX_EVENTS_PER_REQUEST = 25;

struct Event {
    QString category;
    QString action;
};

// "tracking setting" -> "tracking_setting": lower case, each run of characters outside [a-z0-9_]
// becomes one "_", no "_" at either end, starts with a letter, at most 40 characters.
QString eventName(const QString& category);

// The text cut to at most 100 characters, never through the middle of a surrogate pair.
QString paramValue(const QString& text);

// {"client_id": ..., "events": [{"name": ..., "params": {"event_category": ..., "event_action": ...}}]}
// with at most the first 25 events; nothing else about the player goes in.
QByteArray requestBody(const QString& clientId, const std::vector<Event>& events);

} // namespace platform::ga4
