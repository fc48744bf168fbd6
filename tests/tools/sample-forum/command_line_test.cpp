/*
 * Checks ReadCommandLine against a table of argument lists. Valid lists must give no error and the
 * expected port and forum size. Invalid lists must give an error text. Help is wanted only when
 * "--help" appears.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace zorvik::sample_forum {
namespace {

TEST(CommandLine, ReadsTheOptionsAndRefusesValuesOutOfRange) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool valid;
        ServerOptions expected;
    };
    const ServerOptions defaults{};
    // The rows mark the bounds: port 0 passes but 65536 fails, boards 7 passes but 0 and 51 fail,
    // and titles 1000 passes but 1001 fails. A negative number, trailing letters, an empty value,
    // a missing value and an unknown option all fail.
    const Case cases[] = {
        {{}, true, defaults},
        {{"--titles", "50", "--port", "0", "--pages", "500", "--boards", "7"},
         true,
         {0, {.boards = 7, .pages = 500, .titlesPerPage = 50}}},
        {{"--pages", "1000", "--titles", "1000"}, true, {8808, {4, 1000, 1000}}},
        {{"--pages", "1000", "--titles", "1001"}, false, {}},
        {{"--port", "65536"}, false, {}},
        {{"--boards", "0"}, false, {}},
        {{"--boards", "51"}, false, {}},
        {{"--pages", "-3"}, false, {}},
        {{"--pages", "12x"}, false, {}},
        {{"--pages", ""}, false, {}},
        {{"--titles"}, false, {}},
        {{"--verbose"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CommandLine line = ReadCommandLine(c.arguments);
        // Validity is read from the error text alone: empty means valid.
        EXPECT_EQ(line.error.empty(), c.valid) << line.error;
        EXPECT_FALSE(line.helpWanted);
        if (c.valid) {
            EXPECT_EQ(line.options.port, c.expected.port);
            EXPECT_EQ(line.options.size.boards, c.expected.size.boards);
            EXPECT_EQ(line.options.size.pages, c.expected.size.pages);
            EXPECT_EQ(line.options.size.titlesPerPage, c.expected.size.titlesPerPage);
        }
    }
    // "--help" after another option still sets helpWanted.
    EXPECT_TRUE(ReadCommandLine({"--boards", "2", "--help"}).helpWanted);
}

}  // namespace
}  // namespace zorvik::sample_forum
