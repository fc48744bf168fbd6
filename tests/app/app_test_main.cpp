// The program keeps cookies in the user's data folder: tests keep theirs in a
// folder of their own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/temporary_folder.h"

int main(int argc, char** argv) {
    const zorvik::test::TemporaryFolder data;
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
