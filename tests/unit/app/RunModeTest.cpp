#include <gtest/gtest.h>

#include <optional>

#include "saver/app/RunMode.h"

namespace {

RunMode modeForArgument(const char* argument) { return runModeFor(upperCaseParameter(argument)); }

TEST(RunMode, ChosenFromTheFirstTwoCharactersOfTheFirstArgument) {
    struct Case {
        const char* argument;
        RunMode expected;
    };
    const Case cases[] = {
        {"", RunMode::Setup},          {"/c", RunMode::Setup},         {"-c", RunMode::Setup},
        {"c", RunMode::Setup},         {"/c:1234", RunMode::Setup},    {"Configure", RunMode::Setup},
        {"/s", RunMode::Saver},        {"/S", RunMode::Saver},         {"/x", RunMode::Saver},
        {"foo", RunMode::Saver},       {"/save", RunMode::Saver},      {"/", RunMode::Saver},
        {" /c", RunMode::Saver},       {"x/c", RunMode::Saver},        {"/ c", RunMode::Saver},
        {"/p", RunMode::Preview},      {"-P", RunMode::Preview},       {"pa", RunMode::Preview},
        {"/a", RunMode::PasswordChange}, {"-a", RunMode::PasswordChange}, {"abc", RunMode::PasswordChange},
        {"ac", RunMode::PasswordChange},
    };
    for (const Case& c : cases) EXPECT_EQ(modeForArgument(c.argument), c.expected) << '"' << c.argument << '"';
}

TEST(RunMode, OnlyTheSaverAndThePreviewDrawScreenPixels) {
    EXPECT_TRUE(drawsScreenPixels(RunMode::Saver));
    EXPECT_TRUE(drawsScreenPixels(RunMode::Preview));
    EXPECT_FALSE(drawsScreenPixels(RunMode::Setup));
    EXPECT_FALSE(drawsScreenPixels(RunMode::PasswordChange));
}

TEST(RunMode, UpperCasesOnlyAsciiLetters) {
    EXPECT_EQ(upperCaseParameter("/p 12ab-z\xe9"), "/P 12AB-Z\xe9");
}

TEST(IntegerParameter, AcceptsASignedDecimalWithinThirtyTwoBits) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;  // nullopt: not a valid integer
    };
    const Case cases[] = {
        {"1234", 1234},
        {"0", 0},
        {"007", 7},
        {" 42 ", 42},
        {"\t9\t", 9},
        {"+15", 15},
        {"-15", -15},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12A", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"- 5", std::nullopt},
        {"0X1F", std::nullopt},
        {"$1F", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + '"');
        if (c.expected)
            EXPECT_EQ(parseInteger(c.text), *c.expected);
        else
            EXPECT_THROW(parseInteger(c.text), InvalidIntegerError);
    }
}

TEST(IntegerParameter, RejectionQuotesTheUpperCasedParameterAsGiven) {
    struct Case {
        const char* argument;
        const char* expectedMessage;
    };
    const Case cases[] = {
        {"xyz", "'XYZ' is not a valid integer value"},
        {" 12a ", "' 12A ' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        try {
            parseInteger(upperCaseParameter(c.argument));
            ADD_FAILURE() << "accepted \"" << c.argument << '"';
        } catch (const InvalidIntegerError& error) {
            EXPECT_STREQ(error.what(), c.expectedMessage);
        }
    }
}

TEST(StartParameters, PreviewAndPasswordChangeCarryAWindowHandle) {
    EXPECT_EQ(modeForArgument("/p"), RunMode::Preview);
    EXPECT_EQ(parseInteger(upperCaseParameter("1234")), 1234);
    EXPECT_EQ(modeForArgument("/a"), RunMode::PasswordChange);
    EXPECT_EQ(parseInteger(upperCaseParameter("-1234")), -1234);
}

}  // namespace
