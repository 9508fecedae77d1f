#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

using namespace Orvane;

namespace {

class Counted : public virtual IRefCountable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit Counted(bool* deleted) : m_deleted(deleted) {}
    Counted(const Counted& other) : IRefCountable(), m_refCount(other.m_refCount), m_deleted(other.m_deleted) {}
    ~Counted() override { *m_deleted = true; }

private:
    RefCountImpl m_refCount;
    bool* m_deleted;
};

TEST(RefCount, FirstIntrusivePtrHoldsTheFirstReferenceAndLastReleaseDeletes)
{
    bool deleted = false;
    {
        boost::intrusive_ptr<Counted> first(new Counted(&deleted));
        EXPECT_EQ(first->GetRefCount(), 1u);
        boost::intrusive_ptr<Counted> second = first;
        EXPECT_EQ(first->GetRefCount(), 2u);
    }
    EXPECT_TRUE(deleted);
}

TEST(RefCount, CopyStartsACountOfItsOwn)
{
    bool deletedA = false;
    boost::intrusive_ptr<Counted> original(new Counted(&deletedA));
    boost::intrusive_ptr<Counted> extra = original;
    boost::intrusive_ptr<Counted> copy(new Counted(*original));
    EXPECT_EQ(original->GetRefCount(), 2u);
    EXPECT_EQ(copy->GetRefCount(), 1u);
}

} // namespace
