#include "Xyl/CrashHandler/tests/CrashChild.h"

#include "TestSupport/Basics/RowName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <regex>

using namespace Orvane;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char kNoLogPrefix[] = "Unrecoverable error occured. Please copy information and send to developers:\n";

struct CrashRow
{
    const char* name;
    const char* mode;
    int signal;
    const char* description;
};

class CrashChildTest : public ::testing::TestWithParam<CrashRow>
{};

TEST_P(CrashChildTest, ReportsAndEndsByTheSignal)
{
    const CrashRow& row = GetParam();
    const Testing::ChildResult result = Testing::RunCrashChild({row.mode});
    EXPECT_EQ(result.signal, row.signal) << result.errorOutput;
    EXPECT_THAT(result.errorOutput, HasSubstr(std::string(kNoLogPrefix) + "Unhandled exception : " + row.description));
    EXPECT_THAT(result.errorOutput, HasSubstr(". Stack: \n"));
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashChildTest,
    ::testing::Values(CrashRow{"NullWrite", "--null-write", SIGSEGV, "SE ACCESS_VIOLATION at address 0x"},
                      CrashRow{"DivideByZero", "--divide-by-zero", SIGFPE, "SE INT_DIVIDE_BY_ZERO at address 0x"},
                      CrashRow{"StackOverflow", "--stack-overflow", SIGSEGV, "SE STACK_OVERFLOW at address 0x"},
                      CrashRow{"RaisedSigill", "--raise-sigill", SIGILL, "SE ILLEGAL_INSTRUCTION at address 0x"}),
    Testing::RowName());

TEST(UnhandledExceptionFilterTest, NullWriteNamesTheWriteAndTheNullAddress)
{
    const Testing::ChildResult result = Testing::RunCrashChild({"--null-write"});
    EXPECT_EQ(result.signal, SIGSEGV);
    // (A sanitizer build may say something about the null store first.)
    EXPECT_THAT(result.errorOutput,
                HasSubstr(std::string(kNoLogPrefix) + "Unhandled exception : SE ACCESS_VIOLATION at address 0x"));
    EXPECT_THAT(result.errorOutput, HasSubstr(" Invalid operation: write at address 0x0. Stack: \n"));
    // The faulting instruction lies in the test program.
    EXPECT_THAT(result.errorOutput, HasSubstr("XylCrashHandlerTests[+0x"));
    EXPECT_THAT(result.errorOutput, Not(HasSubstr("SEHHandler:100]")));
}

TEST(UnhandledExceptionFilterTest, WithLoggingSetUpTheReportIsAnErrorRecordWithModules)
{
    const Testing::ChildResult result = Testing::RunCrashChild({"--null-write", "--logs"});
    EXPECT_EQ(result.signal, SIGSEGV);
    const std::regex head(
        R"(E\d{8} \d\d:\d\d:\d\d\.\d{6} \d+ SEHHandler:100\] Unhandled exception : SE ACCESS_VIOLATION)");
    EXPECT_TRUE(std::regex_search(result.errorOutput, head)) << result.errorOutput;
    EXPECT_THAT(result.errorOutput, HasSubstr(" StackDebugInfo:\nLoaded modules:\n"));
    EXPECT_THAT(result.errorOutput, HasSubstr("libXylCrashHandler.so\n"));
    EXPECT_THAT(result.errorOutput, HasSubstr(". Flushing log\n"));
    EXPECT_THAT(result.errorOutput, Not(HasSubstr("Unrecoverable error occured")));
}

} // namespace
