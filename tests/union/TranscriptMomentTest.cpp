// A moment's text is mostly made from the last moment's digits: it must read exactly as the
// number itself is written, wherever the clock goes from there.
#include "TranscriptMoment.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <string>

using tarvel::TranscriptMoment;

namespace {

std::string numberText(double value)
{
    char text[tarvel::NUMBER_TEXT_MAX];
    return {text, tarvel::writeOtherNumber(text, value)};
}

std::string momentText(TranscriptMoment& moment, double t)
{
    moment.moveTo(t);
    return {moment.text(), moment.length()};
}

TEST(TranscriptMoment, ReadsAsTheNumberWhereverTheClockGoesOn)
{
    // A fraction of a millisecond to start from, then steps of whole quarters, halves and
    // milliseconds, now and then a third, a step of no time or one back.
    platform::SeededRandom random(5);
    for (int party = 0; party < 400; ++party) {
        TranscriptMoment moment;
        double t = std::pow(10.0, random.next() * 12 - 4) * random.next();
        for (int step = 0; step < 500; ++step) {
            ASSERT_EQ(momentText(moment, t), numberText(t)) << t;
            const double kind = random.next();
            const double size = std::floor(std::pow(10.0, random.next() * 7));
            if (kind < 0.6)
                t += size / 4;
            else if (kind < 0.8)
                t += size / 2;
            else if (kind < 0.9)
                t += size;
            else if (kind < 0.95)
                t += size / 3;
            else if (kind < 0.98)
                t -= std::floor(random.next() * 4) / 4;
        }
    }
}

// Where the count of digits before the point changes, where the digits come to a whole
// number, and where a step is more than the moment itself.
TEST(TranscriptMoment, ReadsAsTheNumberAcrossPowersOfTenAndWholeNumbers)
{
    const double starts[] = {
        9999.30317277455, 99999.99999999,  999.75000000001,  0.0003,          0.25, 1.25, 0.1 + 0.2,
        999999999999.3,   9999999999999.3, 99999999999999.3, 663.303172774555};
    const double steps[] = {0.25, 0.5, 0.75, 1, 1000, 0.0009765625, 1e9};
    for (const double start : starts)
        for (const double step : steps) {
            TranscriptMoment moment;
            double t = start;
            for (int i = 0; i < 12; ++i, t += step)
                ASSERT_EQ(momentText(moment, t), numberText(t)) << start << " + " << step;
        }
}

} // namespace
