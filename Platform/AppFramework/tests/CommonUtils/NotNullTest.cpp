#include "CommonUtils/NotNull.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct Base
{
    virtual ~Base() = default;
    int value = 7;
};
struct Derived : Base
{};

TEST(NotNull, RefusesAnEmptyPointerWithTheFrameworksMessage)
{
    try {
        NotNull<std::shared_ptr<Base>> pointer{std::shared_ptr<Base>()};
        FAIL() << "accepted an empty pointer";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NotNull can not initialized by null");
    }
    int* raw = nullptr;
    EXPECT_THROW(NotNull<int*>{raw}, std::logic_error);
}

TEST(NotNull, GivesAccessToThePointer)
{
    auto derived = std::make_shared<Derived>();
    NotNull<std::shared_ptr<Derived>> pointer(derived);
    NotNull<std::shared_ptr<Base>> base(pointer);
    EXPECT_EQ(pointer.get(), derived);
    EXPECT_EQ(base->value, 7);
    EXPECT_EQ((*base).value, 7);
    const std::shared_ptr<Base>& plain = base;
    EXPECT_EQ(plain.get(), derived.get());
}

} // namespace
