#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/JsonException.h"
#include "XylIO/WrongTypeIsRequested.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;

namespace {

// Kept out of line and visible so that it shows up in the call stack.
__attribute__((noinline)) void ThrowWrongType()
{
    boost::throw_exception(Core::WrongTypeIsRequested()
                           << TagDescription("wrong kind") << Core::PropertyException::TagRequestedType(2)
                           << TagCallStack(GetCallStack()));
}

TEST(Exception, FamilyIsCaughtThroughEveryBaseWithTheSameDescription)
{
    const auto check = [](auto catcher) {
        try {
            ThrowWrongType();
        } catch (...) {
            catcher();
        }
    };
    check([] {
        try {
            throw;
        } catch (const Core::PropertyException& e) {
            EXPECT_STREQ(e.what(), "wrong kind");
        }
    });
    check([] {
        try {
            throw;
        } catch (const Core::CoreException& e) {
            EXPECT_STREQ(e.what(), "wrong kind");
        }
    });
    check([] {
        try {
            throw;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "wrong kind");
        }
    });
    check([] {
        try {
            throw;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "wrong kind");
            EXPECT_EQ(GetExceptionDescription(e), "wrong kind");
        }
    });
    check([] {
        try {
            throw;
        } catch (const boost::exception& e) {
            ASSERT_NE(boost::get_error_info<TagDescription>(e), nullptr);
            EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "wrong kind");
            EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagRequestedType>(e), 2);
            ASSERT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
            EXPECT_FALSE(boost::get_error_info<TagCallStack>(e)->empty());
        }
    });
}

TEST(Exception, WithoutDescriptionWhatIsAFixedText)
{
    const Core::JsonException e;
    EXPECT_STRNE(e.what(), "");
    EXPECT_EQ(GetExceptionDescription(std::runtime_error("plain")), "plain");
}

TEST(Exception, CopiesKeepTheErrorInfo)
{
    Core::CoreException original;
    original << TagDescription("first");
    const Core::CoreException copy(original);
    EXPECT_STREQ(copy.what(), "first");
    Exception assigned;
    assigned = copy;
    EXPECT_STREQ(assigned.what(), "first");
}

TEST(GetCallStack, NamesExportedCallersDemangled)
{
    // Only symbols of the dynamic symbol table have names at run time; the
    // exported members of the foundation library are among them.
    const Core::Property root("root");
    try {
        (void)root["absent"];
        FAIL() << "no exception";
    } catch (const Core::PropertyException& e) {
        const std::string* stack = boost::get_error_info<TagCallStack>(e);
        ASSERT_NE(stack, nullptr);
        EXPECT_NE(stack->find("#0 "), std::string::npos);
        EXPECT_NE(stack->find("Orvane::Core::Property::operator[]"), std::string::npos) << *stack;
        EXPECT_NE(stack->find("libXylFoundation"), std::string::npos) << *stack;
    }
    EXPECT_EQ(GetCallStack().find("Orvane::GetCallStack"), std::string::npos) << "the function's own frame is left out";
}

} // namespace
