// The Measurement Protocol's rules on event names and parameter values.
#include "Ga4Event.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace platform::ga4 {

namespace {

bool isNameCharacter(QChar c)
{
    // Only ASCII counts, so an accented letter is replaced like a space; capitals would be too,
    // hence the caller's toLower().
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

QString withoutUnderscoresAtEnds(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Neither index passes the other, so a text of nothing but underscores comes out empty.
    while (first < last && text[first] == u'_')
        ++first;
    while (last > first && text[last - 1] == u'_')
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString eventName(const QString& category)
{
    QString name;
    // True while the last character added stands for a run: "a - b" gives "a_b". An underscore
    // already in the category ends the run, so "a _b" gives "a__b".
    bool inRun = false;
    for (QChar c : category.toLower()) {
        if (isNameCharacter(c)) {
            name.append(c);
            inRun = false;
        } else if (!inRun) {
            name.append(u'_');
            inRun = true;
        }
    }
    name = withoutUnderscoresAtEnds(name);
    // The service drops events whose name does not start with a letter.
    if (name.isEmpty() || !name.front().isLetter())
        name.prepend(QStringLiteral("event_"));
    // The cut can leave an underscore as the last character, so the ends are trimmed again. This
    // also turns the bare "event_" of an empty category into "event".
    return withoutUnderscoresAtEnds(name.left(MAX_EVENT_NAME_LENGTH));
}

QString paramValue(const QString& text)
{
    if (text.size() <= MAX_PARAM_VALUE_LENGTH)
        return text;
    qsizetype length = MAX_PARAM_VALUE_LENGTH;
    // The pair's second half would be at index 100, just past the cut, so the result is 99 long.
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

QByteArray requestBody(const QString& clientId, const std::vector<Event>& events)
{
    QJsonArray eventArray;
    const auto count = std::min<std::size_t>(events.size(), MAX_EVENTS_PER_REQUEST);
    for (std::size_t i = 0; i < count; ++i) {
        const QJsonObject params{{QStringLiteral("event_category"), paramValue(events[i].category)},
                                 {QStringLiteral("event_action"), paramValue(events[i].action)}};
        // The name comes from the category alone; the action travels only as a parameter.
        eventArray.append(QJsonObject{{QStringLiteral("name"), eventName(events[i].category)},
                                      {QStringLiteral("params"), params}});
    }
    const QJsonObject body{{QStringLiteral("client_id"), clientId}, {QStringLiteral("events"), eventArray}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace platform::ga4
