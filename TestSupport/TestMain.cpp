#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    Orvane::Testing::PrepareTestEnvironment(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Orvane::Testing::CleanupTestEnvironment();
    return result;
}
