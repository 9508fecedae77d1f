#include "XylException/StackTrace.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <signal.h>

using namespace Orvane;

namespace {

TEST(StackTrace, NamesSignalCodeAddressAndFrames)
{
    void* frames[32];
    const int count = ::backtrace(frames, 32);
    Core::CrashRecord record;
    record.signal = SIGSEGV;
    record.code = 1;
    record.faultAddress = reinterpret_cast<const void*>(0x1234);
    record.frames = frames;
    record.frameCount = static_cast<size_t>(count);
    const std::string text = Core::StackTrace(record).ToString();
    EXPECT_NE(text.find("Signal 11 (SIGSEGV), code 1, address 0x1234"), std::string::npos) << text;
    EXPECT_NE(text.find("#0 0x"), std::string::npos) << text;
    EXPECT_NE(text.find("__libc_start_main + 0x"), std::string::npos) << text;
    EXPECT_NE(text.find("libc.so"), std::string::npos) << text;
}

TEST(StackTrace, RecordWithoutFramesSaysSo)
{
    const std::string text = Core::StackTrace(Core::CrashRecord{}).ToString();
    EXPECT_NE(text.find("No stack frames"), std::string::npos) << text;
}

TEST(StackTrace, LogsAreInitialisedByTheTestMain)
{
    EXPECT_TRUE(Core::StackTrace::IsLogsInitialized());
}

TEST(StackDebugInfo, ListsTheLoadedModules)
{
    const std::string text = Core::StackDebugInfo::GetStack();
    EXPECT_NE(text.find("libXylFoundation"), std::string::npos) << text;
    EXPECT_NE(text.find("[main program]"), std::string::npos) << text;
}

} // namespace
