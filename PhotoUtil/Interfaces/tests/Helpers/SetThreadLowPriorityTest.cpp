#include "PhotoUtil/Interfaces/Helpers/SetThreadLowPriority.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <pthread.h>
#include <sched.h>

using namespace Orvane;

namespace {

TEST(SetThreadLowPriority, RunningThreadGetsTheIdlePolicy)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread worker([released] { released.wait(); });

    const bool lowered = PhotoUtil::SetThreadLowPriority(worker);
    int policy = -1;
    sched_param parameters{};
    const int queried = pthread_getschedparam(worker.native_handle(), &policy, &parameters);

    release.set_value();
    worker.join();

    EXPECT_TRUE(lowered);
    ASSERT_EQ(queried, 0);
    EXPECT_EQ(policy, SCHED_IDLE);
}

TEST(SetThreadLowPriority, ThreadObjectWithoutAThreadIsRefused)
{
    std::thread empty;
    EXPECT_FALSE(PhotoUtil::SetThreadLowPriority(empty));

    std::thread finished([] {});
    finished.join();
    EXPECT_FALSE(PhotoUtil::SetThreadLowPriority(finished));
}

} // namespace
