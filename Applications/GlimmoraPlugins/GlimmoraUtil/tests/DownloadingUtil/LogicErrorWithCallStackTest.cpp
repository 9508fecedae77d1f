#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/LogicErrorWithCallStack.h"

#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <string>

using namespace Orvane;

namespace {

struct CallStackMessageRow
{
    const char* name;
    std::string message;
};

class LogicErrorWithCallStackTest : public ::testing::TestWithParam<CallStackMessageRow>
{};

// Thrown as callers throw it: through boost with the location, caught by a
// plain handler, the caller's message first and whole.
TEST_P(LogicErrorWithCallStackTest, KeepsTheMessageAsTheFirstLine)
{
    const std::string& message = GetParam().message;
    try {
        boost::throw_exception(Glimmora::MakeLogicErrorWithCallStack(std::logic_error(message)),
                               BOOST_CURRENT_LOCATION);
    } catch (const std::logic_error& error) {
        const std::string what = error.what();
        ASSERT_GE(what.size(), message.size() + 1);
        EXPECT_EQ(what.substr(0, message.size() + 1), message + "\n");
        return;
    }
    ADD_FAILURE() << "nothing caught as std::logic_error";
}

INSTANTIATE_TEST_SUITE_P(Messages, LogicErrorWithCallStackTest,
                         ::testing::Values(CallStackMessageRow{"Empty", ""},
                                           CallStackMessageRow{"OneLine", "The tool has no settings."},
                                           CallStackMessageRow{"TwoLines", "No tool\nfor the mode"}),
                         [](const ::testing::TestParamInfo<CallStackMessageRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(LogicErrorWithCallStack, IsCaughtAsAnyStandardException)
{
    EXPECT_THROW(throw Glimmora::MakeLogicErrorWithCallStack(std::logic_error("x")), std::exception);
}

} // namespace
