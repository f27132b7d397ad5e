// The transcript's texts and numbers are written exactly as Qt formats them: a pinned hash
// depends on every byte.
#include "transcript/TranscriptJson.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

QByteArray qtNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QByteArray::number(static_cast<long long>(value));
    return QByteArray::number(value, 'g', 15);
}

QByteArray written(double value)
{
    std::string out;
    tarvel::appendJsonNumber(out, value);
    return QByteArray::fromStdString(out);
}

QByteArray written(const QString& text)
{
    std::string out;
    tarvel::appendJsonString(out, text);
    return QByteArray::fromStdString(out);
}

TEST(TranscriptJson, NumbersReadAsQtWritesThemWithFifteenDigits)
{
    const double fixed[] = {0, -0.0, 1, -1, 0.5, 366.96, 126.5, 663.303172774555, 1e-4, 9.99999e-5, 1e-7,
                            999999999999999.9, 1e15, 1e15 + 0.5, -2.5e20, 123456789012345.6, 0.1 + 0.2,
                            -69330154785234.25, 123456789.0078125, 98765432.10546875, NAN, INFINITY,
                            // Roundings that carry up through every digit, and small ones.
                            999.99999999999994, 0.99999999999999999, -99.999999999999986,
                            0.00099999999999999999, -0.000123456789012345678, 0.10000000000000002,
                            99999999999999.99, 12345.678901234567,
                            // Next to powers of ten, where the count of digits before the point
                            // changes; and zeros of the rounded digits before the point.
                            0.001, 0.0009999999999999999, 0.00100000000000001, 0.1, 0.01, 10.000000000000002,
                            -99999.999999999, 1234500000.000001, -0.0009765625, 0.00010000000000000002};
    for (const double v : fixed)
        EXPECT_EQ(written(v), qtNumber(v)) << v;
    platform::SeededRandom random(11);
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::pow(10.0, random.next() * 24 - 8);
        const double v = (random.next() - 0.5) * magnitude;
        ASSERT_EQ(written(v), qtNumber(v)) << v;
        // Sums of delays divided by the speed, as the virtual clock holds them.
        const double t = std::floor(random.next() * 1e9) / 4 + random.next() * 1000 / 3;
        ASSERT_EQ(written(t), qtNumber(t)) << t;
        // Binary fractions end in 5: many of them are exact ties at the fifteenth digit.
        const double tie =
            std::ldexp(std::floor(random.next() * 1e15), -static_cast<int>(random.next() * 30));
        ASSERT_EQ(written(tie), qtNumber(tie)) << tie;
    }
}

// Whole numbers and numbers with one or two decimals are the most in a transcript: every one of
// them near zero, and the ones next to where a number stops being written whole.
TEST(TranscriptJson, SmallWholeNumbersAndTenthsReadAsQtWritesThem)
{
    for (int n = -30000; n <= 30000; ++n) {
        ASSERT_EQ(written(n), qtNumber(n)) << n;
        ASSERT_EQ(written(n / 10.0), qtNumber(n / 10.0)) << n;
        ASSERT_EQ(written(n / 100.0), qtNumber(n / 100.0)) << n;
        ASSERT_EQ(written(n * 0.1), qtNumber(n * 0.1)) << n;
    }
    const double far[] = {99999999999999.9,
                          -99999999999999.9,
                          12345678901234.5,
                          999999999999999.0 / 10,
                          1e15 / 10 + 0.5,
                          4503599627370495.5 / 10,
                          0.1,
                          -0.1,
                          0.30000000000000004,
                          999.9,
                          1000.1};
    for (const double v : far)
        EXPECT_EQ(written(v), qtNumber(v)) << v;
}

// A plain text is copied as it is: a character to escape or encode is found at every place of
// a text of any length.
TEST(TranscriptJson, EveryCharacterOfALongerTextIsCheckedForEscapes)
{
    const struct {
        QChar c;
        QByteArray json;
    } specials[] = {{u'"', "\\\""},
                    {u'\\', "\\\\"},
                    {u'\n', "\\n"},
                    {QChar(0x1f), "\\u001f"},
                    {QChar(0xe9), "\xc3\xa9"},
                    {QChar(0x20ac), "\xe2\x82\xac"},
                    {QChar(0x8000), "\xe8\x80\x80"},
                    {QChar(0x7f), "\x7f"}};
    for (const auto& special : specials)
        for (int length = 1; length <= 40; ++length)
            for (int at = 0; at < length; ++at) {
                QString text(length, u'a');
                text[at] = special.c;
                const QByteArray expected =
                    '"' + QByteArray(at, 'a') + special.json + QByteArray(length - at - 1, 'a') + '"';
                ASSERT_EQ(written(text), expected) << "length " << length << " at " << at;
            }
}

TEST(TranscriptJson, TextsAreQuotedAndEscapedAsUtf8)
{
    EXPECT_EQ(written(QStringLiteral("Jan-01 past.")), "\"Jan-01 past.\"");
    EXPECT_EQ(written(QString()), "\"\"");
    EXPECT_EQ(written(QStringLiteral("a\"b\\c")), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(written(QStringLiteral("r1\nr2\r\tx")), "\"r1\\nr2\\r\\tx\"");
    EXPECT_EQ(written(QString(QChar(1))), "\"\\u0001\"");
    EXPECT_EQ(written(QStringLiteral("Bénédicte ♥")), QByteArray("\"B\xc3\xa9n\xc3\xa9"
                                                                 "dicte \xe2\x99\xa5\""));
    EXPECT_EQ(written(QString(QChar(0x7f))), "\"\x7f\"");
}

} // namespace
