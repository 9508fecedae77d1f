#pragma once

#include <string>
#include <vector>

namespace Orvane::Testing {

/// How a child run of this test program ended.
struct ChildResult
{
    std::string errorOutput;
    /// The signal that ended it, or 0 when it exited.
    int signal = 0;
    int exitCode = -1;
};

/// Runs this test program with the arguments (a crash mode of
/// CrashHandlerTestMain.cpp) and collects its standard error.
ChildResult RunCrashChild(const std::vector<std::string>& arguments);

} // namespace Orvane::Testing
