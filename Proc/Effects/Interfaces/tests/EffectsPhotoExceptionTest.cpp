#include "Proc/Effects/Interfaces/EffectsPhotoException.h"

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <memory>

using namespace Orvane;

namespace {

const Proc::EffectsPhotoError* CodeOf(const boost::exception& e)
{
    return boost::get_error_info<Proc::EffectsPhotoErrorInfo>(e);
}

TEST(EffectsPhotoException, DefaultHasNoCode)
{
    const Proc::EffectsPhotoException e;
    EXPECT_EQ(CodeOf(e), nullptr);
}

TEST(EffectsPhotoException, CopyKeepsTheCodeAfterTheOriginalIsGone)
{
    auto original = std::make_unique<Proc::EffectsPhotoException>(Proc::UnluckySelection);
    const Proc::EffectsPhotoException copy(*original);
    original.reset();
    ASSERT_NE(CodeOf(copy), nullptr);
    EXPECT_EQ(*CodeOf(copy), Proc::UnluckySelection);

    Proc::EffectsPhotoException moved(Proc::EffectsPhotoException(Proc::UnluckySelection));
    ASSERT_NE(CodeOf(moved), nullptr);
    EXPECT_EQ(*CodeOf(moved), 1);
}

TEST(EffectsPhotoException, RethrownIsTheSameObjectUnderEveryBase)
{
    const void* asException = nullptr;
    try {
        try {
            boost::throw_exception(Proc::EffectsPhotoException(Proc::UnluckySelection));
        } catch (const Exception& e) {
            asException = &e;
            throw;
        }
    } catch (const boost::exception& e) {
        ASSERT_NE(CodeOf(e), nullptr);
        EXPECT_EQ(*CodeOf(e), Proc::UnluckySelection);
        EXPECT_EQ(dynamic_cast<const void*>(dynamic_cast<const Exception*>(&e)),
                  dynamic_cast<const void*>(static_cast<const Exception*>(asException)));
        try {
            throw;
        } catch (const std::exception& s) {
            EXPECT_EQ(dynamic_cast<const void*>(&s), dynamic_cast<const void*>(&e));
        }
    }
}

TEST(EffectsPhotoException, TagAssignmentDoesNothing)
{
    Proc::TagEffectsPhotoErrorCode a;
    const Proc::TagEffectsPhotoErrorCode b;
    Proc::TagEffectsPhotoErrorCode& result = (a = b);
    EXPECT_EQ(&result, &a);
}

} // namespace
