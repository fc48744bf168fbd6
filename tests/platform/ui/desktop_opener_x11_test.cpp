// Opening an address in the default web browser hands it to the desktop's
// opener: here a stand-in opener that records the arguments it gets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/ui/gui_runtime.h"
#include "support/temporary_folder.h"
#include "support/text_printer.h"

namespace zorvik::ui {
namespace {

// A file not yet written reads as an empty string, since the failed stream inserts nothing.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class DesktopOpener : public testing::Test {
protected:
    // Writes an xdg-open script that appends its argument count and each argument, each followed
    // by '|', and then a newline to OPENER_RECORD; one argument "x" records "1|x|". Putting the
    // folder first in PATH makes this script the xdg-open that is found.
    DesktopOpener() {
        const std::filesystem::path opener = folder.path() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "printf '%s|' \"$#\" \"$@\" >> \"$OPENER_RECORD\"\n"
                                 "printf '\\n' >> \"$OPENER_RECORD\"\n";
        // owner_all makes the script executable.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ::setenv("OPENER_RECORD", record.c_str(), 1);
        const std::string path = folder.path().string() + ":" + ::getenv("PATH");
        ::setenv("PATH", path.c_str(), 1);
    }

    // The lines the opener recorded once there are `count` of them.
    std::string recorded(std::size_t count) {
        (void)QTest::qWaitFor(
            [&] {
                // qWaitFor runs the event loop for up to 10 s. Its result is ignored, so a timeout
                // shows up as missing lines in the comparison.
                const std::string lines = contentsOf(record);
                return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')) >=
                       count;
            },
            10000);
        return contentsOf(record);
    }

    test::TemporaryFolder folder;
    const std::filesystem::path record = folder.path() / "record";
};

// The openers run side by side, so their lines come in any order.
std::multiset<std::string> linesOf(const std::string& text) {
    std::multiset<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.insert(line);
    }
    return lines;
}

TEST_F(DesktopOpener, GetsEachAddressAsItStandsWithNoShellBetween) {
    const std::filesystem::path marker = folder.path() / "marker";
    // The space, semicolon and $(...) mean a shell between would split the address or run touch,
    // which would create marker.
    const std::string shellWords = "127.0.0.1:8808/a b;$(touch " + marker.string() + ")";

    OpenUrl(Text());  // opens nothing
    OpenUrl(gbk("127.0.0.1:8808/thread-7-1-1.html"));
    OpenUrl(gbk("ftp.example.org/thread-1.html"));
    OpenUrl(gbk("https://127.0.0.1:8808/a%zz%41.html"));
    OpenUrl("http://127.0.0.1:8808/论坛.html"_t);
    OpenUrl(Text::fromBytes(shellWords));

    EXPECT_EQ(linesOf(recorded(5)), (std::multiset<std::string>{
                                        "1|http://127.0.0.1:8808/thread-7-1-1.html|",
                                        "1|http://ftp.example.org/thread-1.html|",
                                        "1|https://127.0.0.1:8808/a%zz%41.html|",
                                        "1|http://127.0.0.1:8808/论坛.html|",
                                        "1|http://" + shellWords + "|",
                                    }));
    // No marker means the $(touch ...) was never run.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace zorvik::ui
