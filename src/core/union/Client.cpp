#include "union/Client.h"

#include "platform/Random.h"

namespace tarvel {

Client::Client(int wallClockMillisecond, platform::Random& random)
    : clientID_(makeClientID(wallClockMillisecond, random.next()))
{
}

QString Client::makeClientID(int wallClockMillisecond, double randomFraction)
{
    // The fraction is written as a decimal that begins "0.", like any random fraction's text.
    QString fraction = QString::number(randomFraction, 'f', 17);
    while (fraction.endsWith(QLatin1Char('0')) && !fraction.endsWith(QLatin1String(".0")))
        fraction.chop(1);
    return QStringLiteral("ID") + QString::number(wallClockMillisecond % 1000) + fraction;
}

} // namespace tarvel
