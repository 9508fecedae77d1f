// The guards that bracket changes of the undo history: which transaction each
// one opens and how it ends it, also when it is moved or an error passes.
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/Core/UniqueUndoTransactionGuard.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Orvane;
using PhotoCore::RAII::UndoTransactionGuard;
using PhotoCore::RAII::UniqueUndoTransactionGuard;

namespace {

/// A manager with one open flag that writes every call into a journal.
class JournalManager : public PhotoCore::IUndoTransactionManager
{
public:
    explicit JournalManager(std::vector<std::string>& journal, std::string name = "")
        : m_journal(journal), m_name(std::move(name))
    {
    }
    void StartTransaction() override
    {
        m_journal.push_back(m_name + "start");
        m_open = true;
    }
    void CommitTransaction() override
    {
        m_journal.push_back(m_name + "commit");
        m_open = false;
        if (failEnd)
            throw std::runtime_error("commit failed");
    }
    void RollbackTransaction() override
    {
        m_journal.push_back(m_name + "rollback");
        m_open = false;
        if (failEnd)
            throw std::runtime_error("rollback failed");
    }
    void RegisterDrawerEventHandler(PhotoCore::IDrawerEventHandler*) override {}
    void UnregisterDrawerEventHandler(PhotoCore::IDrawerEventHandler*) override {}
    bool IsTransactionStarted() const override { return m_open; }

    bool failEnd = false;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
    bool m_open = false;
};

using Journal = std::vector<std::string>;

struct GuardRow
{
    const char* name;
    bool commit;
    bool scopeThrows;
    Journal expected;
};

class UndoGuardEnds : public testing::TestWithParam<GuardRow>
{};

// The way a scope ends never changes the choice made at construction: the
// steps already made are kept or dropped as the caller decided.
TEST_P(UndoGuardEnds, AsDecidedWhenMade)
{
    Journal journal;
    JournalManager manager(journal);
    try {
        UndoTransactionGuard guard(manager, GetParam().commit);
        EXPECT_EQ(journal, Journal{"start"});
        if (GetParam().scopeThrows)
            throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, UndoGuardEnds,
                         testing::Values(GuardRow{"CommitOnNormalEnd", true, false, {"start", "commit"}},
                                         GuardRow{"CommitAlsoWhenAnErrorPasses", true, true, {"start", "commit"}},
                                         GuardRow{"RollbackOnNormalEnd", false, false, {"start", "rollback"}},
                                         GuardRow{"RollbackWhenAnErrorPasses", false, true, {"start", "rollback"}}),
                         Testing::RowName());

TEST(UndoGuard, OpensATransactionOfItsOwnEvenInsideAnother)
{
    Journal journal;
    JournalManager manager(journal);
    manager.StartTransaction();
    {
        UndoTransactionGuard guard(manager, true);
    }
    EXPECT_EQ(journal, (Journal{"start", "start", "commit"}));
}

TEST(UndoGuard, AFailingCommitReachesTheCaller)
{
    Journal journal;
    JournalManager manager(journal);
    manager.failEnd = true;
    EXPECT_THROW({ UndoTransactionGuard guard(manager, true); }, std::runtime_error);
}

// A second exception while the first unwinds would end the program.
TEST(UndoGuard, AFailingCommitWhileAnErrorUnwindsLetsThatErrorThrough)
{
    Journal journal;
    JournalManager manager(journal);
    manager.failEnd = true;
    try {
        UndoTransactionGuard guard(manager, true);
        throw std::logic_error("step failed");
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "step failed");
    }
    EXPECT_EQ(journal, (Journal{"start", "commit"}));
}

TEST(UniqueUndoGuard, InsideAnOpenTransactionNeitherStartsNorEndsOne)
{
    for (const bool commit : {true, false}) {
        Journal journal;
        JournalManager manager(journal);
        manager.StartTransaction();
        journal.clear();
        {
            UniqueUndoTransactionGuard guard(manager, commit);
            EXPECT_FALSE(guard.OwnsTransaction());
        }
        EXPECT_TRUE(journal.empty()) << "commit " << commit;
        EXPECT_TRUE(manager.IsTransactionStarted()) << "the caller's transaction stays open";
    }
}

TEST(UniqueUndoGuard, WithoutAnOpenTransactionOpensAndEndsOneAsDecided)
{
    Journal journal;
    JournalManager manager(journal);
    {
        UniqueUndoTransactionGuard committing(manager, true);
        EXPECT_TRUE(committing.OwnsTransaction());
    }
    {
        UniqueUndoTransactionGuard rollingBack(manager, false);
    }
    EXPECT_EQ(journal, (Journal{"start", "commit", "start", "rollback"}));
}

TEST(UniqueUndoGuard, AMovedGuardEndsItsTransactionOnceInTheDestination)
{
    Journal journal;
    JournalManager manager(journal);
    {
        UniqueUndoTransactionGuard destination = [&] {
            UniqueUndoTransactionGuard source(manager, true);
            UniqueUndoTransactionGuard moved(std::move(source));
            EXPECT_FALSE(source.OwnsTransaction());
            return moved;
        }();
        EXPECT_EQ(journal, Journal{"start"}) << "the source ended nothing";
        EXPECT_TRUE(destination.OwnsTransaction());
    }
    EXPECT_EQ(journal, (Journal{"start", "commit"}));
}

TEST(UniqueUndoGuard, AssigningEndsTheDestinationsTransactionFirstAndKeepsTheSources)
{
    Journal journal;
    JournalManager first(journal, "first "), second(journal, "second ");
    {
        UniqueUndoTransactionGuard source(first, true);
        UniqueUndoTransactionGuard destination(second, false);

        destination = std::move(source);
        EXPECT_EQ(journal, (Journal{"first start", "second start", "second rollback"}));
        EXPECT_FALSE(source.OwnsTransaction());
    }
    EXPECT_EQ(journal, (Journal{"first start", "second start", "second rollback", "first commit"}));
}

TEST(UniqueUndoGuard, AssigningToItselfChangesNothing)
{
    Journal journal;
    JournalManager manager(journal);
    {
        UniqueUndoTransactionGuard guard(manager, true);
        UniqueUndoTransactionGuard& same = guard;
        guard = std::move(same);
        EXPECT_TRUE(guard.OwnsTransaction());
    }
    EXPECT_EQ(journal, (Journal{"start", "commit"}));
}

TEST(UniqueUndoGuard, AFailingRollbackWhileAnErrorUnwindsLetsThatErrorThrough)
{
    Journal journal;
    JournalManager manager(journal);
    manager.failEnd = true;
    try {
        UniqueUndoTransactionGuard guard(manager, false);
        throw std::logic_error("step failed");
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "step failed");
    }
    EXPECT_EQ(journal, (Journal{"start", "rollback"}));
}

} // namespace
