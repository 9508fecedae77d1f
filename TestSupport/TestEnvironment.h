#pragma once

namespace Orvane::Testing {

/// Points HOME and the XDG folders at a fresh temporary folder for the life of
/// the test program, defaults QT_QPA_PLATFORM to offscreen and sets up glog.
/// Every test program calls it before anything else, so that no test ever
/// reads or writes the user's real configuration.
void PrepareTestEnvironment(const char* argv0);

/// Removes the temporary home made by PrepareTestEnvironment.
void CleanupTestEnvironment();

/// The whole life of a test program without a QApplication: prepares the
/// environment, records the program's own path in ORVANE_TEST_PROGRAM (for
/// tests that start the program again as a child process), runs every test
/// and cleans up. Test programs with a main of their own call it after
/// dispatching their child-process modes.
int RunTestProgram(int argc, char** argv);

} // namespace Orvane::Testing
