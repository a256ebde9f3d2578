#include "EmulatedFrames.h"

#include <gtest/gtest.h>

TEST(EmulatedFrames, DecimalFieldReadsTheDigitsUpToTheEndOrTheBound) {
    struct Case {
        std::string input;
        std::size_t from, to, maxDigits, value;
    };
    const Case cases[] = {
        {"1234,", 0, 4, 9, 1234},                // the whole field
        {"x,56,", 2, 4, 9, 56},                  // a field behind others
        {"12a4,", 0, 4, 9, 1204},                // a stray character counts as 0
        {"1234567890123,", 0, 13, 9, 123456789}, // no more than the bound
        {"12", 0, 5, 9, 12},                     // the end of the input ends it too
        {",", 0, 0, 9, 0},                       // an empty field
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalField(TextBytes(c.input), c.from, c.to, c.maxDigits), c.value) << c.input;
}

TEST(EmulatedFrames, UnquotedTakesOffOnlyAPairOfQuotes) {
    EXPECT_EQ(Unquoted("\"name\""), "name");
    EXPECT_EQ(Unquoted("\"\""), "");
    EXPECT_EQ(Unquoted("name"), "name");
    EXPECT_EQ(Unquoted("\"name"), "\"name");
    EXPECT_EQ(Unquoted("\""), "\"");
}
