#include "XylProperty/Property.h"

#include "Platform/Foundation/tests/XylProperty/ChildNames.h"
#include "TestSupport/Basics/RowName.h"
#include "XylIO/PropertyException.h"
#include "XylIO/WrongTypeIsRequested.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

using namespace Orvane;
using Core::Property;
using Core::Rational;

namespace {

TEST(Property, ChildKeepsItsAddressWhileThousandsOfSiblingsAreAdded)
{
    Property root("root");
    Property& first = root.SetChild("first", 1);
    Property& element = root.Add(Property());
    for (int i = 0; i < 1000; ++i)
        root.Add(Property());
    for (int i = 0; i < 1000; ++i)
        root.SetChild("key" + std::to_string(i), i);
    first.SetChild("inner", std::string("still here"));
    element.SetValue(7);
    EXPECT_EQ(&root["first"], &first);
    EXPECT_EQ(root["first"]["inner"].GetString(), "still here");
    EXPECT_EQ(Core::GetValue<int64_t>(root[uint64_t(1)]), 7);
    EXPECT_EQ(root.Count(), 2002u);
}

TEST(Property, SettingAnExistingKeyReplacesTheChildInPlace)
{
    Property root("root");
    root.SetChild("a", 1);
    Property& b = root.SetChild("b", 2);
    root.SetChild("c", 3);
    Property& again = root.SetChild("b", std::string("text"));
    EXPECT_EQ(&again, &b);
    EXPECT_EQ(Testing::ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b.Type(), Core::PT_STRING);

    // A value replaces children of the same key, and the reverse.
    Property& group = root.SetChild("g");
    group.SetChild("x", 1.5);
    root.SetChild("g", true);
    EXPECT_EQ(group.Count(), 0u);
    EXPECT_EQ(group.Type(), Core::PT_BOOL);
    group.SetChild("y", 2);
    EXPECT_EQ(group.Type(), Core::PT_NONE);
}

TEST(Property, SetChildWithoutValueReturnsTheExistingChildUntouched)
{
    Property root;
    Property& data = root.SetChild("data");
    data.SetChild("kept", 5);
    EXPECT_EQ(&root.SetChild("data"), &data);
    EXPECT_TRUE(root["data"].ChildExists("kept"));
}

TEST(Property, UnnamedChildrenAreNeverMergedButANamedAddReplaces)
{
    Property list("list");
    list.Add(Property()).SetValue(1);
    list.Add(Property()).SetValue(2);
    list.SetChild("", 3);
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_FALSE(list.ChildExists(""));

    Property& a = list.Add(Property("a"));
    Property replacement("a");
    replacement.SetValue(9);
    EXPECT_EQ(&list.Add(std::move(replacement)), &a);
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(Core::GetValue<int64_t>(list["a"]), 9);
}

TEST(Property, LookupInABigNodeFindsEveryKeyAndSeesLaterAdditions)
{
    Property root;
    for (int i = 0; i < 500; ++i)
        root.SetChild("k" + std::to_string(i), i);
    EXPECT_TRUE(root.ChildExists("k499")); // builds the index
    root.SetChild("late", 1);
    root.Add(Property("later"));
    for (int i = 0; i < 500; i += 37)
        EXPECT_EQ(Core::GetValue<int64_t>(root["k" + std::to_string(i)]), i);
    EXPECT_TRUE(root.ChildExists("late"));
    EXPECT_TRUE(root.ChildExists("later"));
    EXPECT_FALSE(root.ChildExists("absent"));
    root.SetChild("k10", std::string("replaced"));
    EXPECT_EQ(root.Count(), 502u);
    EXPECT_EQ(root["k10"].GetString(), "replaced");
}

TEST(Property, CopyIsADeepAndSeparateSubtree)
{
    Property original("o");
    original.SetChild("a").SetChild("b", 1);
    Property copy(original);
    copy["a"].SetChild("b", 2);
    copy["a"].SetChild("c", 3);
    EXPECT_EQ(Core::GetValue<int64_t>(original["a"]["b"]), 1);
    EXPECT_FALSE(original["a"].ChildExists("c"));

    Property assigned;
    assigned = original;
    EXPECT_EQ(assigned.Name(), "o");
    EXPECT_NE(&assigned["a"], &original["a"]);

    // Assigning a node its own descendant.
    Property tree("t");
    tree.SetChild("inner").SetChild("leaf", 4);
    tree = tree["inner"];
    EXPECT_EQ(tree.Name(), "inner");
    EXPECT_EQ(Core::GetValue<int64_t>(tree["leaf"]), 4);
    Property moved("m");
    moved.SetChild("inner").SetChild("leaf", 5);
    moved = std::move(moved["inner"]);
    EXPECT_EQ(Core::GetValue<int64_t>(moved["leaf"]), 5);
}

TEST(Property, AbsentKeyAndIndexPastTheEndThrow)
{
    Property root("root");
    root.SetChild("a", 1);
    try {
        (void)root["b"];
        FAIL() << "no exception";
    } catch (const Core::PropertyException& e) {
        ASSERT_NE(boost::get_error_info<Core::PropertyException::TagPropertyName>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagPropertyName>(e), "b");
    }
    EXPECT_THROW((void)root[uint64_t(1)], std::out_of_range);
    EXPECT_NO_THROW((void)root[uint64_t(0)]);
}

struct ConversionRow
{
    const char* name;
    std::function<void(Property&)> store;
    std::function<void(const Property&)> check;
};

class PropertyConversion : public testing::TestWithParam<ConversionRow>
{};

constexpr int kDeepChain = 200000;

TEST_P(PropertyConversion, ReadsAsDocumented)
{
    Property node("v");
    GetParam().store(node);
    GetParam().check(node);
}

template <typename T>
void ExpectWrongType(const Property& node, Core::PropertyTypes requested)
{
    try {
        (void)Core::GetValue<T>(node);
        ADD_FAILURE() << "no exception";
    } catch (const Core::WrongTypeIsRequested& e) {
        ASSERT_NE(boost::get_error_info<Core::PropertyException::TagRequestedType>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagRequestedType>(e), requested);
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagPropertyType>(e), node.Type());
        EXPECT_EQ(*boost::get_error_info<Core::PropertyException::TagPropertyName>(e), "v");
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Property, PropertyConversion,
    testing::Values(ConversionRow{"IntIsStoredAs64Bit", [](Property& p) { p.SetValue(-1); },
                                  [](const Property& p) {
                                      EXPECT_EQ(p.Type(), Core::PT_INT64);
                                      EXPECT_EQ(Core::GetValue<int64_t>(p), -1);
                                      EXPECT_EQ(Core::GetValue<int>(p), -1);
                                  }},
                    ConversionRow{"IntegerReadsAsDoubleAndRational", [](Property& p) { p.SetValue(int64_t(3)); },
                                  [](const Property& p) {
                                      EXPECT_EQ(Core::GetValue<double>(p), 3.0);
                                      EXPECT_EQ(Core::GetValue<Rational>(p), Rational(3));
                                  }},
                    ConversionRow{"IntegralDoubleReadsAsInteger", [](Property& p) { p.SetValue(-42.0); },
                                  [](const Property& p) {
                                      EXPECT_EQ(p.Type(), Core::PT_DOUBLE);
                                      EXPECT_EQ(Core::GetValue<int64_t>(p), -42);
                                      EXPECT_EQ(Core::GetValue<int>(p), -42);
                                  }},
                    ConversionRow{"FractionalDoubleIsNoInteger", [](Property& p) { p.SetValue(0.5); },
                                  [](const Property& p) {
                                      ExpectWrongType<int64_t>(p, Core::PT_INT64);
                                      ExpectWrongType<Rational>(p, Core::PT_RATIONAL);
                                  }},
                    ConversionRow{"HugeDoubleIsNoInteger", [](Property& p) { p.SetValue(1e19); },
                                  [](const Property& p) { ExpectWrongType<int64_t>(p, Core::PT_INT64); }},
                    ConversionRow{"Int64OutsideIntIsNoInt", [](Property& p) { p.SetValue(int64_t(1) << 40); },
                                  [](const Property& p) { ExpectWrongType<int>(p, Core::PT_INT64); }},
                    ConversionRow{"StringIsOnlyAString", [](Property& p) { p.SetValue("text"); },
                                  [](const Property& p) {
                                      EXPECT_EQ(p.GetString(), "text");
                                      ExpectWrongType<double>(p, Core::PT_DOUBLE);
                                      ExpectWrongType<bool>(p, Core::PT_BOOL);
                                  }},
                    ConversionRow{"BoolIsNoNumber", [](Property& p) { p.SetValue(true); },
                                  [](const Property& p) {
                                      EXPECT_TRUE(Core::GetValue<bool>(p));
                                      ExpectWrongType<int64_t>(p, Core::PT_INT64);
                                      ExpectWrongType<std::string>(p, Core::PT_STRING);
                                  }},
                    ConversionRow{"RationalIsNoDouble", [](Property& p) { p.SetValue(Rational(1, 3)); },
                                  [](const Property& p) {
                                      EXPECT_EQ(p.Type(), Core::PT_RATIONAL);
                                      EXPECT_EQ(Core::GetValue<Rational>(p), Rational(1, 3));
                                      ExpectWrongType<double>(p, Core::PT_DOUBLE);
                                  }},
                    ConversionRow{"GroupHasNoValue", [](Property& p) { p.SetChild("x", 1); },
                                  [](const Property& p) {
                                      EXPECT_EQ(p.Type(), Core::PT_NONE);
                                      ExpectWrongType<double>(p, Core::PT_DOUBLE);
                                  }},
                    // Far deeper than a recursion over the levels survives, also in the
                    // copy and the assignment; every tree is freed at the end of the row.
                    ConversionRow{"DeepChainIsCopiedAndFreedWithoutRecursion",
                                  [](Property& p) {
                                      Property* node = &p;
                                      for (int level = 0; level < kDeepChain; ++level)
                                          node = &node->SetChild("n");
                                      node->SetValue(7);
                                  },
                                  [](const Property& p) {
                                      Property copy(p);
                                      Property assigned("other");
                                      assigned.SetChild("old", 1);
                                      assigned = copy;
                                      for (const Property* tree : {&copy, &assigned}) {
                                          int depth = 0;
                                          const Property* node = tree;
                                          for (; node->Count() == 1; node = &(*node)[uint64_t(0)])
                                              ++depth;
                                          EXPECT_EQ(depth, kDeepChain);
                                          EXPECT_EQ(Core::GetValue<int64_t>(*node), 7);
                                      }
                                      copy.Clear();
                                      EXPECT_EQ(copy.Count(), 0u);
                                  }}),
    Testing::RowName());

} // namespace
