// The photo utility exception family: what handlers catch and what they read.
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"
#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageMetadataException.h"
#include "PhotoUtil/Interfaces/Exceptions/SerializerException.h"

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>
#include <boost/exception_ptr.hpp>
#include <boost/throw_exception.hpp>

#include <cstring>
#include <string>
#include <thread>

using namespace Orvane;

namespace {

template <typename E>
[[noreturn]] void ThrowWithDescription(const std::string& description)
{
    BOOST_THROW_EXCEPTION(E() << TagDescription(description) << TagCallStack(GetCallStack()));
}

template <typename T>
struct HandlerOf
{
    typedef T type;
};

template <typename E>
class ExceptionFamily : public ::testing::Test
{
};

typedef ::testing::Types<PhotoUtil::PhotoUtilException, PhotoUtil::SerializerException,
                         PhotoUtil::ConfigLoaderException, PhotoUtil::ImageLoaderException,
                         PhotoUtil::ImageMetadataException>
    FamilyMembers;
TYPED_TEST_SUITE(ExceptionFamily, FamilyMembers);

TYPED_TEST(ExceptionFamily, CaughtAsEveryBaseWithTheDescriptionInTagAndWhat)
{
    const std::string description = "Cannot open zip archive";
    try {
        ThrowWithDescription<TypeParam>(description);
    } catch (const TypeParam& e) {
        const std::string* tag = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(*tag, description);
        EXPECT_STREQ(e.what(), description.c_str());
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
        EXPECT_NE(boost::get_error_info<boost::throw_file>(e), nullptr);
        EXPECT_NE(boost::get_error_info<boost::throw_line>(e), nullptr);
    }

    auto expectCaughtAs = [&](auto tag) {
        typedef typename decltype(tag)::type Handler;
        try {
            ThrowWithDescription<TypeParam>(description);
        } catch (const Handler& e) {
            const std::string* text = boost::get_error_info<TagDescription>(e);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, description);
            return;
        } catch (...) {
        }
        ADD_FAILURE() << "not caught as " << typeid(Handler).name();
    };
    expectCaughtAs(HandlerOf<PhotoUtil::PhotoUtilException>());
    expectCaughtAs(HandlerOf<Exception>());
    expectCaughtAs(HandlerOf<boost::exception>());

    try {
        ThrowWithDescription<TypeParam>(description);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), description.c_str());
        EXPECT_EQ(GetExceptionDescription(e), description);
    }
}

TYPED_TEST(ExceptionFamily, DefaultConstructedCarriesNoDescription)
{
    const TypeParam exception;
    EXPECT_EQ(boost::get_error_info<TagDescription>(exception), nullptr);
    EXPECT_EQ(boost::get_error_info<TagCallStack>(exception), nullptr);
}

TYPED_TEST(ExceptionFamily, CopiesAndAssignmentsShareTheErrorInformation)
{
    const TypeParam original = TypeParam() << TagDescription("shared");
    TypeParam copy(original);
    TypeParam assigned;
    assigned = original;
    TypeParam moved(std::move(copy));

    for (const TypeParam* e : {&assigned, &moved}) {
        const std::string* text = boost::get_error_info<TagDescription>(*e);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, "shared");
    }
}

TEST(PhotoUtilException, CarriedAcrossThreadsThroughExceptionPtr)
{
    boost::exception_ptr captured;
    std::thread worker([&captured] {
        try {
            ThrowWithDescription<PhotoUtil::SerializerException>("Cannot open zip archive");
        } catch (...) {
            captured = boost::current_exception();
        }
    });
    worker.join();
    ASSERT_TRUE(captured);

    try {
        boost::rethrow_exception(captured);
    } catch (const PhotoUtil::SerializerException& e) {
        const std::string* text = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, "Cannot open zip archive");
        return;
    } catch (...) {
    }
    FAIL() << "not rethrown as SerializerException";
}

TEST(PhotoUtilException, ImageLoaderFailuresAreTellableFromOtherKinds)
{
    auto caughtAsImageLoader = [](auto thrower) {
        try {
            thrower();
        } catch (const PhotoUtil::ImageLoaderException&) {
            return true;
        } catch (const PhotoUtil::PhotoUtilException&) {
            return false;
        }
        return false;
    };
    EXPECT_TRUE(caughtAsImageLoader([] { ThrowWithDescription<PhotoUtil::ImageLoaderException>("x"); }));
    EXPECT_FALSE(caughtAsImageLoader([] { ThrowWithDescription<PhotoUtil::SerializerException>("x"); }));
    EXPECT_FALSE(caughtAsImageLoader([] { ThrowWithDescription<PhotoUtil::PhotoUtilException>("x"); }));
}

} // namespace
