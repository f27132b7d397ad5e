/*
 * Checks that numberText gives the same text as QString::number for small numbers, 1000 and both
 * int limits.
 */
#include "rules/NumberTexts.h"

#include <gtest/gtest.h>

#include <climits>

using tarvel::rules::numberText;

TEST(NumberTexts, WriteEveryNumberAsQStringNumberDoes)
{
    for (int n = -20; n <= 40; ++n)
        EXPECT_EQ(numberText(n), QString::number(n)) << n;
    for (const int n : {INT_MIN, INT_MAX, 1000})
        EXPECT_EQ(numberText(n), QString::number(n)) << n;
}
