// The program keeps cookies in the user's data folder: tests keep theirs in a
// folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    const auto data =
        std::filesystem::temp_directory_path() / ("zorvik-app-tests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(data);
    return result;
}
