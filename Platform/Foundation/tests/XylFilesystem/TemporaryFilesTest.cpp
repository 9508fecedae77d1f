#include "XylFilesystem/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace Orvane;

namespace {

TEST(TemporaryFiles, TheProductFolderLiesInTheSystemsTemporaryFolder)
{
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved != nullptr ? saved : "";
    char folder[] = "/tmp/orvane-temporary-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    setenv("TMPDIR", folder, 1);
    EXPECT_EQ(Core::GetProductTemporaryFilesDir("P1").utf8string(), std::string(folder) + "/P1");
    rmdir(folder);
    if (saved != nullptr)
        setenv("TMPDIR", previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace
