#include "XylIO/LockImpl.h"
#include "XylIO/DataOutputString.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Orvane;

namespace {

TEST(LockImpl, IsRecursiveForItsOwnerAndExclusiveForOthers)
{
    LockImpl lock;
    lock.Lock_Impl();
    EXPECT_TRUE(lock.TryLock_Impl());
    bool other = true;
    std::thread([&] { other = lock.TryLock_Impl(); }).join();
    EXPECT_FALSE(other);
    lock.Unlock_Impl();
    lock.Unlock_Impl();
    std::thread([&] {
        other = lock.TryLock_Impl();
        if (other)
            lock.Unlock_Impl();
    }).join();
    EXPECT_TRUE(other);
}

TEST(LockImpl, OutputsOfferTheirLock)
{
    std::string text;
    const Core::IDataOutputPtr output = Core::DataOutputString::Create(&text);
    output->Lock();
    bool other = true;
    std::thread([&] { other = output->TryLock(); }).join();
    EXPECT_FALSE(other);
    output->Unlock();
}

} // namespace
