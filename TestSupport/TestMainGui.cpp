#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Test programs of widget code: one QApplication on the offscreen platform
// lives for the whole run.
int main(int argc, char** argv)
{
    Orvane::Testing::PrepareTestEnvironment(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    Orvane::Testing::CleanupTestEnvironment();
    return result;
}
