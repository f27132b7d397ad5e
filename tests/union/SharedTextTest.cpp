#include "union/SharedText.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(SharedText, ClientIdentifiersAreEqualExactlyWhenTheirTextsAre)
{
    const QString id = QStringLiteral("ID4170.70292183315885048");
    struct Case {
        QString other;
        bool equal;
    };
    const Case cases[] = {
        {id, true},
        {QString::fromUtf8("ID4170.70292183315885048"), true},
        {QString::fromUtf8("ID4170.70292183315885049"), false},
        {QString::fromUtf8("XD4170.70292183315885048"), false},
        {QString::fromUtf8("ID4170.7029218331588504"), false},
        {QString::fromRawData(id.constData(), id.size() - 1), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameClientID(id, c.other), c.equal) << c.other.toStdString();
        EXPECT_EQ(sameClientID(c.other, id), c.equal) << c.other.toStdString();
        EXPECT_EQ(sameText(id, c.other), c.equal) << c.other.toStdString();
    }
    EXPECT_TRUE(sameClientID(QString(), QString::fromUtf8("")));
}

}  // namespace
}  // namespace tarvel
