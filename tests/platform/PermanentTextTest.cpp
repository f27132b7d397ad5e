#include "platform/PermanentText.h"

#include <gtest/gtest.h>

namespace {

// The cards' names are found again by the storage their copies share, and a table that changes
// its copy must not change anyone else's.
TEST(PermanentText, CopiesShareTheCharactersAndAChangedCopyIsItsOwn)
{
    const QString made = platform::permanentText(QStringLiteral("Klaveren Koningin"));
    EXPECT_EQ(made, QStringLiteral("Klaveren Koningin"));

    QString copy = made;
    EXPECT_EQ(copy.constData(), made.constData());

    copy.append(QStringLiteral(" en Aas"));
    EXPECT_EQ(made, QStringLiteral("Klaveren Koningin"));
    EXPECT_EQ(copy, QStringLiteral("Klaveren Koningin en Aas"));
    EXPECT_EQ(platform::permanentText(QString()), QString());
}

} // namespace
