// The handler list every library keeps its observers in: call order,
// duplicates, failures of handlers, and unregistering while another thread
// publishes.
#include "App/AppContext/EventHandlerList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Orvane;

namespace {

struct IObserver
{
    virtual void OnEvent(int value) = 0;
    virtual ~IObserver() = default;
};

using ObserverList = Core::EventHandlerList<IObserver, Core::SyncExecutePolicy>;

struct Recorder : IObserver
{
    Recorder(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void OnEvent(int value) override
    {
        journal.push_back(name + std::to_string(value));
        if (throws)
            throw std::runtime_error(name + " failed");
    }
    std::string name;
    std::vector<std::string>& journal;
    bool throws = false;
};

void Publish(ObserverList& list, int value)
{
    list.NotifyAll([value](IObserver* observer) { observer->OnEvent(value); });
}

class HandlerList : public testing::Test
{
protected:
    std::vector<std::string> journal;
    Recorder a{"A", journal}, b{"B", journal}, c{"C", journal};
    ObserverList list;
};

TEST_F(HandlerList, CallsEveryHandlerInRegistrationOrderForEachEvent)
{
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(&c);

    Publish(list, 1);
    Publish(list, 2);

    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "B1", "C1", "A2", "B2", "C2"}));
}

TEST_F(HandlerList, AThrowingHandlerStopsTheEventAndItsErrorReachesThePublisher)
{
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(&c);
    b.throws = true;

    EXPECT_THROW(Publish(list, 1), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "B1"}));

    // The list is intact and its locks are free again.
    b.throws = false;
    Publish(list, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "B1", "A2", "B2", "C2"}));
}

TEST_F(HandlerList, AHandlerRegisteredTwiceIsCalledOnceAndLeavesWithOneUnregistration)
{
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(&a);

    Publish(list, 1);
    list.UnregisterEventHandler(&a);
    Publish(list, 2);

    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "B1", "B2"}));
}

TEST_F(HandlerList, NullAndUnknownHandlersChangeNothing)
{
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(nullptr);
    list.UnregisterEventHandler(nullptr);
    list.UnregisterEventHandler(&c);

    Publish(list, 1);

    EXPECT_EQ(journal, (std::vector<std::string>{"A1"}));
}

TEST_F(HandlerList, UnregisteringKeepsTheOrderOfTheOthers)
{
    list.RegisterEventHandler(&a);
    list.RegisterEventHandler(&b);
    list.RegisterEventHandler(&c);

    list.UnregisterEventHandler(&b);
    list.RegisterEventHandler(&b);
    Publish(list, 1);

    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "C1", "B1"}));
}

TEST_F(HandlerList, AHandlerMayUnregisterItselfAndRegisterAnotherWhileCalled)
{
    struct SelfRemover : IObserver
    {
        ObserverList* list = nullptr;
        IObserver* next = nullptr;
        int calls = 0;
        void OnEvent(int) override
        {
            ++calls;
            list->UnregisterEventHandler(this);
            list->RegisterEventHandler(next);
        }
    } remover;
    remover.list = &list;
    remover.next = &c;
    list.RegisterEventHandler(&remover);

    Publish(list, 1); // the new handler is first called by the next event
    Publish(list, 2);

    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"C2"}));
}

TEST_F(HandlerList, ACopyStartsWithoutHandlers)
{
    list.RegisterEventHandler(&a);

    ObserverList copy(list);
    Publish(copy, 1);
    copy = list;
    Publish(copy, 2);

    EXPECT_TRUE(journal.empty());
}

// An object unregistering on another thread may be destroyed as soon as the
// call returns: a publication that copied the list before must not reach it
// afterwards.
TEST(HandlerListThreads, UnregisteringWaitsForARunningPublicationOfAnotherThread)
{
    struct Blocking : IObserver
    {
        std::promise<void> entered;
        std::promise<void> release;
        std::atomic<bool> returned{false};
        void OnEvent(int) override
        {
            entered.set_value();
            release.get_future().wait();
            returned = true;
        }
    } handler;
    ObserverList list;
    list.RegisterEventHandler(&handler);

    std::thread publisher([&] { Publish(list, 1); });
    handler.entered.get_future().wait();

    std::atomic<bool> unregistered{false};
    std::thread owner([&] {
        list.UnregisterEventHandler(&handler);
        unregistered = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(unregistered) << "returned while the handler was still being called";

    handler.release.set_value();
    owner.join();
    publisher.join();
    EXPECT_TRUE(unregistered);
    EXPECT_TRUE(handler.returned);
}

} // namespace
