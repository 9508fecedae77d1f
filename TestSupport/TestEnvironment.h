#pragma once

namespace Orvane::Testing {

/// Points HOME and the XDG folders at a fresh temporary folder for the life of
/// the test program, defaults QT_QPA_PLATFORM to offscreen and sets up glog.
/// Every test program calls it before anything else, so that no test ever
/// reads or writes the user's real configuration.
void PrepareTestEnvironment(const char* argv0);

/// Removes the temporary home made by PrepareTestEnvironment.
void CleanupTestEnvironment();

} // namespace Orvane::Testing
