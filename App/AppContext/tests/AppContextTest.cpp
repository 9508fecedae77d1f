// The registry template: storing, replacing, observers and their order.
#include "App/AppContext/IAppContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;

namespace {

struct IFoo
{
    virtual ~IFoo() = default;
};
struct IBar
{
    virtual ~IBar() = default;
};
// Derives from IFoo: a pointer to it is another entry type.
struct IFooPlus : IFoo
{};

// A manager that records when it is destroyed.
struct Foo : IFoo
{
    Foo(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    ~Foo() override { journal.push_back("destroyed " + name); }
    std::string name;
    std::vector<std::string>& journal;
};

struct Bar : IBar
{
    explicit Bar(std::vector<std::string>& journal) : journal(journal) {}
    ~Bar() override { journal.push_back("destroyed bar"); }
    std::vector<std::string>& journal;
};

class Context : public App::IAppContext<IFoo, IBar, IFooPlus>
{
public:
    Context() = default;
    Context(const std::shared_ptr<IFoo>& foo, const std::shared_ptr<IBar>& bar, const std::shared_ptr<IFooPlus>& plus)
        : IAppContext(foo, bar, plus)
    {
    }
    ~Context() override = default;
};

std::string NameOf(const std::shared_ptr<IFoo>& foo)
{
    return foo ? static_cast<Foo&>(*foo).name : std::string("empty");
}

class Observer : public App::TAppContextObservers<IFoo, IBar, IFooPlus>
{
public:
    Observer(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    void OnContextChanged(const std::shared_ptr<IFoo>& newFoo, const std::shared_ptr<IFoo>& oldFoo) override
    {
        m_journal.push_back(m_name + ": foo " + NameOf(newFoo) + " <- " + NameOf(oldFoo));
        if (onFoo)
            onFoo();
    }
    void OnContextChanged(const std::shared_ptr<IBar>& newBar, const std::shared_ptr<IBar>&) override
    {
        m_journal.push_back(m_name + ": bar " + (newBar ? "set" : "empty"));
    }
    void OnContextChanged(const std::shared_ptr<IFooPlus>&, const std::shared_ptr<IFooPlus>&) override
    {
        m_journal.push_back(m_name + ": plus");
    }

    std::function<void()> onFoo;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

class AppContextTest : public ::testing::Test
{
protected:
    std::shared_ptr<IFoo> MakeFoo(const std::string& name) { return std::make_shared<Foo>(name, journal); }

    std::vector<std::string> journal;
};

TEST_F(AppContextTest, EmptyBeforeAnythingIsStored)
{
    Context context;
    EXPECT_FALSE(context.GetContext<IFoo>());
    EXPECT_FALSE(context.HasContext<IFoo>());
    context.verifyAllManagersSet();
}

TEST_F(AppContextTest, ReplacingTellsObserversInOrderAndDestroysTheOldManagerAfterTheLast)
{
    Context context;
    Observer first("first", journal);
    Observer second("second", journal);
    context.RegisterEventHandler(&first);
    context.RegisterEventHandler(&second);

    context.SetContext<IFoo>(MakeFoo("A"));
    journal.clear();
    context.SetContext<IFoo>(MakeFoo("B"));

    EXPECT_EQ(journal, (std::vector<std::string>{"first: foo B <- A", "second: foo B <- A", "destroyed A"}));
    EXPECT_EQ(NameOf(context.GetContext<IFoo>()), "B");
    context.UnregisterEventHandler(&first);
    context.UnregisterEventHandler(&second);
}

TEST_F(AppContextTest, StoringTheSameObjectAgainTellsNobody)
{
    Context context;
    Observer observer("o", journal);
    context.RegisterEventHandler(&observer);
    const std::shared_ptr<IFoo> foo = MakeFoo("A");
    context.SetContext<IFoo>(foo);
    journal.clear();

    context.SetContext<IFoo>(foo);
    // Another shared pointer to the same object is the same manager.
    context.SetContext<IFoo>(std::shared_ptr<IFoo>(foo.get(), [](IFoo*) {}));
    EXPECT_TRUE(journal.empty());
    // The entry keeps its own shared pointer (the same owner as `foo`).
    const std::shared_ptr<IFoo> stored = context.GetContext<IFoo>();
    EXPECT_FALSE(stored.owner_before(foo) || foo.owner_before(stored));

    // Two empty pointers count as the same too: no entry appears.
    context.SetContext<IBar>(std::shared_ptr<IBar>());
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(context.HasContext<IBar>());
    context.UnregisterEventHandler(&observer);
}

TEST_F(AppContextTest, StoringEmptyOverAManagerKeepsAnEmptyEntry)
{
    Context context;
    Observer observer("o", journal);
    context.RegisterEventHandler(&observer);
    context.SetContext<IFoo>(MakeFoo("A"));
    journal.clear();

    context.SetContext<IFoo>(std::shared_ptr<IFoo>());
    EXPECT_EQ(journal, (std::vector<std::string>{"o: foo empty <- A", "destroyed A"}));
    EXPECT_TRUE(context.HasContext<IFoo>());
    EXPECT_FALSE(context.GetContext<IFoo>());
    context.UnregisterEventHandler(&observer);
}

TEST_F(AppContextTest, EntriesAreFoundByExactType)
{
    Context context;
    auto plus = std::make_shared<IFooPlus>();
    context.SetContext<IFooPlus>(plus);
    EXPECT_FALSE(context.GetContext<IFoo>());
    EXPECT_EQ(context.GetContext<IFooPlus>(), plus);
}

TEST_F(AppContextTest, AReplacedEntryMovesToTheEndAndEntriesAreReleasedFrontToBack)
{
    {
        Context context;
        context.SetContext<IFoo>(MakeFoo("X"));
        context.SetContext<IBar>(std::make_shared<Bar>(journal));
        context.SetContext<IFoo>(MakeFoo("Y"));
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"destroyed bar", "destroyed Y"}));
}

TEST_F(AppContextTest, ConstructorStoresEveryManagerWithoutNotifying)
{
    Context context(MakeFoo("A"), std::shared_ptr<IBar>(), std::make_shared<IFooPlus>());
    EXPECT_EQ(NameOf(context.GetContext<IFoo>()), "A");
    EXPECT_TRUE(context.HasContext<IBar>());
    EXPECT_FALSE(context.GetContext<IBar>());
    context.verifyAllManagersSet();

    // AddContext leaves an existing entry alone.
    context.AddContext<IFoo>(MakeFoo("B"));
    EXPECT_EQ(NameOf(context.GetContext<IFoo>()), "A");
}

TEST_F(AppContextTest, RegistrationIgnoresNullAndDuplicates)
{
    Context context;
    Observer observer("o", journal);
    context.RegisterEventHandler(nullptr);
    context.RegisterEventHandler(&observer);
    context.RegisterEventHandler(&observer);
    context.UnregisterEventHandler(nullptr);

    context.SetContext<IFoo>(MakeFoo("A"));
    EXPECT_EQ(journal, (std::vector<std::string>{"o: foo A <- empty"}));

    context.UnregisterEventHandler(&observer);
    context.UnregisterEventHandler(&observer);
    context.SetContext<IFoo>(MakeFoo("B"));
    EXPECT_EQ(journal.size(), 2u); // only "destroyed A" was added
    EXPECT_EQ(journal.back(), "destroyed A");
}

TEST_F(AppContextTest, AnObserverRegisteredDuringANotificationHearsTheNextChangeOnly)
{
    Context context;
    Observer first("first", journal);
    Observer late("late", journal);
    first.onFoo = [&] { context.RegisterEventHandler(&late); };
    context.RegisterEventHandler(&first);

    context.SetContext<IFoo>(MakeFoo("A"));
    EXPECT_EQ(journal, (std::vector<std::string>{"first: foo A <- empty"}));

    first.onFoo = nullptr;
    journal.clear();
    context.SetContext<IFoo>(MakeFoo("B"));
    EXPECT_EQ(journal, (std::vector<std::string>{"first: foo B <- A", "late: foo B <- A", "destroyed A"}));
    context.UnregisterEventHandler(&first);
    context.UnregisterEventHandler(&late);
}

TEST_F(AppContextTest, AnObserverMayStoreAnotherManagerFromItsNotification)
{
    Context context;
    Observer observer("o", journal);
    bool nested = false;
    observer.onFoo = [&] {
        if (nested)
            return;
        nested = true;
        context.SetContext<IBar>(std::make_shared<Bar>(journal));
    };
    context.RegisterEventHandler(&observer);

    context.SetContext<IFoo>(MakeFoo("A"));
    EXPECT_EQ(journal, (std::vector<std::string>{"o: foo A <- empty", "o: bar set"}));
    context.UnregisterEventHandler(&observer);
    journal.clear();
}

TEST_F(AppContextTest, AThrowingObserverStopsTheNotificationButTheStoreStays)
{
    Context context;
    Observer thrower("thrower", journal);
    Observer after("after", journal);
    thrower.onFoo = [] { throw std::runtime_error("observer failed"); };
    context.RegisterEventHandler(&thrower);
    context.RegisterEventHandler(&after);

    EXPECT_THROW(context.SetContext<IFoo>(MakeFoo("A")), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"thrower: foo A <- empty"}));
    EXPECT_EQ(NameOf(context.GetContext<IFoo>()), "A");

    // The locks were released: the next change notifies again.
    thrower.onFoo = nullptr;
    journal.clear();
    context.SetContext<IFoo>(MakeFoo("B"));
    EXPECT_EQ(journal.size(), 3u);
    context.UnregisterEventHandler(&thrower);
    context.UnregisterEventHandler(&after);
}

TEST_F(AppContextTest, DestroyingTheContextTellsNoObserver)
{
    Observer observer("o", journal);
    {
        Context context;
        context.SetContext<IFoo>(MakeFoo("A"));
        context.RegisterEventHandler(&observer);
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"destroyed A"}));
}

} // namespace
