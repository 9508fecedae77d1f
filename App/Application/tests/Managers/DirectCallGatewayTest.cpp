// The default gateway of proposed actions.
#include "App/Application/Managers/DirectCallGateway.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(DirectCallGateway, RunsActionsAtOnceAndBlocksNothing)
{
    ExternalStimulus::DirectCallGateway gateway;
    int runs = 0;
    gateway.ProposeAction({"mail", [&runs] { ++runs; }});
    EXPECT_EQ(runs, 1);
    gateway.ProposeAction({"mail", nullptr});
    EXPECT_EQ(runs, 1);
    gateway.CancelActions("mail");
    EXPECT_FALSE(gateway.IsBlockedActions("mail"));
    EXPECT_FALSE(gateway.IsBlockedActions(""));
}

} // namespace
