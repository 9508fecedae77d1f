// The typed overloads of the contract and the value kinds they store.
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "SerializableTestTypes.h"
#include "TestSupport/Basics/RowName.h"
#include "XylIO/WrongTypeIsRequested.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>

#include <cstdint>
#include <functional>
#include <limits>

using namespace Orvane;
using Orvane::Testing::TestAnonymous;
using Orvane::Testing::TestPoint;

namespace {

class TypedAccess : public ::testing::Test
{
protected:
    Core::Property m_root{"data"};
    boost::intrusive_ptr<PhotoUtil::ISerializer> m_serializer = PhotoUtil::SerializerProperty::Create(m_root);
};

TEST_F(TypedAccess, IntMinusOneIsStoredSignExtendedAndReadsBackThroughEveryWidth)
{
    m_serializer->Set("k", -1);

    EXPECT_EQ(Core::GetValue<int64_t>(m_root["k"]), -1);
    EXPECT_EQ(m_serializer->Get("k", 0), -1);
    EXPECT_EQ(m_serializer->Get("k", 0u), 4294967295u);
    EXPECT_EQ(m_serializer->Get("k", uint64_t(0)), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(m_serializer->Get("k", static_cast<unsigned char>(0)), 255);
}

TEST_F(TypedAccess, UnsignedValuesAreZeroExtendedAndCutToTheRequestedWidth)
{
    m_serializer->Set("u", 4294967295u);
    m_serializer->Set("c", static_cast<unsigned char>(200));
    m_serializer->Set("i", 300);

    EXPECT_EQ(Core::GetValue<int64_t>(m_root["u"]), 4294967295);
    EXPECT_EQ(m_serializer->Get("u", 0), -1);
    EXPECT_EQ(Core::GetValue<int64_t>(m_root["c"]), 200);
    EXPECT_EQ(m_serializer->Get("i", static_cast<unsigned char>(0)), 44);
}

TEST_F(TypedAccess, UnsignedSixtyFourBitValuesKeepEveryBit)
{
    const uint64_t big = 0x8000000000000001ull;
    m_serializer->Set("big", big);

    EXPECT_EQ(Core::GetValue<int64_t>(m_root["big"]), static_cast<int64_t>(big));
    EXPECT_EQ(m_serializer->Get("big", uint64_t(0)), big);
}

TEST_F(TypedAccess, AbsentKeyGivesTheDefaultOfEveryOverload)
{
    const std::vector<std::pair<const char*, std::function<bool()>>> table = {
        {"int", [&] { return m_serializer->Get("absent", 7) == 7; }},
        {"unsigned int", [&] { return m_serializer->Get("absent", 4000000000u) == 4000000000u; }},
        {"unsigned char", [&] { return m_serializer->Get("absent", static_cast<unsigned char>(200)) == 200; }},
        {"uint64", [&] { return m_serializer->Get("absent", uint64_t(1) << 40) == uint64_t(1) << 40; }},
        {"double", [&] { return m_serializer->Get("absent", 2.25) == 2.25; }},
        {"bool", [&] { return m_serializer->Get("absent", true) == true; }},
        {"string", [&] { return m_serializer->Get("absent", std::string("fallback")) == "fallback"; }},
        {"text", [&] { return m_serializer->Get("absent", "fallback text") == std::string("fallback text"); }},
        {"null text", [&] { return m_serializer->Get("absent", static_cast<const char*>(nullptr)).empty(); }},
        {"rational",
         [&] { return m_serializer->Get("absent", boost::rational<int64_t>(2, 3)) == boost::rational<int64_t>(2, 3); }},
        {"GetAsDouble", [&] { return m_serializer->GetAsDouble("absent", -4.5) == -4.5; }},
    };
    for (const auto& [name, check] : table) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(check());
    }
    EXPECT_FALSE(m_serializer->HasKey("absent"));
    EXPECT_EQ(m_root.Count(), 0u);
}

TEST_F(TypedAccess, EveryKindIsStoredInTheTreesMatchingKind)
{
    m_serializer->Set("s", std::string("text"));
    m_serializer->Set("t", "chars");
    m_serializer->Set("d", 1.5);
    m_serializer->Set("b", false);
    m_serializer->Set("i", 3);
    m_serializer->Set("r", boost::rational<int64_t>(1, 3));

    EXPECT_EQ(m_root["s"].Type(), Core::PT_STRING);
    EXPECT_EQ(m_root["t"].Type(), Core::PT_STRING);
    EXPECT_EQ(m_root["d"].Type(), Core::PT_DOUBLE);
    EXPECT_EQ(m_root["b"].Type(), Core::PT_BOOL);
    EXPECT_EQ(m_root["i"].Type(), Core::PT_INT64);
    EXPECT_EQ(m_root["r"].Type(), Core::PT_RATIONAL);
    EXPECT_EQ(m_serializer->Get("t", ""), "chars");
    EXPECT_EQ(m_serializer->Get("r", boost::rational<int64_t>()), boost::rational<int64_t>(1, 3));
}

TEST_F(TypedAccess, WritingAKeyAgainReplacesItsValue)
{
    m_serializer->Set("k", 1);
    m_serializer->Set("k", "now a string");

    EXPECT_EQ(m_root.Count(), 1u);
    EXPECT_EQ(m_serializer->Get("k", ""), "now a string");
}

struct GetAsDoubleCase
{
    const char* name;
    std::function<void(PhotoUtil::ISerializer&)> store;
    double expected;
};

class GetAsDoubleReads : public TypedAccess, public ::testing::WithParamInterface<GetAsDoubleCase>
{};

TEST_P(GetAsDoubleReads, NumbersOfEitherKind)
{
    GetParam().store(*m_serializer);
    EXPECT_EQ(m_serializer->GetAsDouble("k", -1.0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GetAsDoubleReads,
    ::testing::Values(GetAsDoubleCase{"Double", [](PhotoUtil::ISerializer& s) { s.Set("k", 2.5); }, 2.5},
                      GetAsDoubleCase{"Integer", [](PhotoUtil::ISerializer& s) { s.Set("k", 7); }, 7.0},
                      GetAsDoubleCase{"IntegerThree", [](PhotoUtil::ISerializer& s) { s.Set("k", 3); }, 3.0},
                      GetAsDoubleCase{"NegativeInteger", [](PhotoUtil::ISerializer& s) { s.Set("k", -9); }, -9.0},
                      GetAsDoubleCase{"Absent", [](PhotoUtil::ISerializer&) {}, -1.0}),
    Testing::RowName());

struct WrongKindCase
{
    const char* name;
    std::function<void(PhotoUtil::ISerializer&)> store;
    Core::PropertyTypes storedKind;
};

class GetAsDoubleRefuses : public TypedAccess, public ::testing::WithParamInterface<WrongKindCase>
{};

TEST_P(GetAsDoubleRefuses, OtherKindsWithTheKeyAndBothKinds)
{
    GetParam().store(*m_serializer);
    try {
        m_serializer->GetAsDouble("wrong", 0.0);
        FAIL() << "no exception";
    } catch (const Core::WrongTypeIsRequested& e) {
        const std::string* name = boost::get_error_info<Core::PropertyException::TagPropertyName>(e);
        const int* requested = boost::get_error_info<Core::PropertyException::TagRequestedType>(e);
        const int* found = boost::get_error_info<Core::PropertyException::TagPropertyType>(e);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(requested, nullptr);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*name, "wrong");
        EXPECT_EQ(*requested, 2);
        EXPECT_EQ(*found, GetParam().storedKind);
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GetAsDoubleRefuses,
    ::testing::Values(
        WrongKindCase{"String", [](PhotoUtil::ISerializer& s) { s.Set("wrong", "2.5"); }, Core::PT_STRING},
        WrongKindCase{"Bool", [](PhotoUtil::ISerializer& s) { s.Set("wrong", true); }, Core::PT_BOOL},
        WrongKindCase{"Rational", [](PhotoUtil::ISerializer& s) { s.Set("wrong", boost::rational<int64_t>(1, 2)); },
                      Core::PT_RATIONAL},
        WrongKindCase{"Group", [](PhotoUtil::ISerializer& s) { s.CreateChild("wrong"); }, Core::PT_NONE}),
    Testing::RowName());

TEST_F(TypedAccess, ObjectGetOnAnAbsentKeyReturnsFalseAndLeavesTheObjectAlone)
{
    TestPoint point(4, 5);
    EXPECT_FALSE(m_serializer->Get("absent", point));
    EXPECT_EQ(point, TestPoint(4, 5));
}

TEST_F(TypedAccess, AbsentChildAndCollectionAreNull)
{
    const PhotoUtil::ISerializer& constView = *m_serializer;
    EXPECT_EQ(m_serializer->GetChild("absent"), nullptr);
    EXPECT_EQ(constView.GetChild("absent"), nullptr);
    EXPECT_EQ(m_serializer->GetCollection("absent"), nullptr);
    EXPECT_EQ(constView.GetCollection("absent"), nullptr);
}

TEST_F(TypedAccess, HasKeySeesValuesObjectsGroupsAndLists)
{
    m_serializer->Set("value", 1);
    m_serializer->Set("object", TestPoint(1, 2));
    m_serializer->CreateChild("group");
    m_serializer->CreateCollection("list");

    for (const char* key : {"value", "object", "group", "list"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(m_serializer->HasKey(key));
    }
}

TEST_F(TypedAccess, ClassWithoutAClassIdIsStoredUnderAnEmptyName)
{
    TestAnonymous anonymous;
    anonymous.value = 12;
    m_serializer->Set("anonymous", anonymous);

    boost::intrusive_ptr<const PhotoUtil::ISerializer> child = m_serializer->GetChild("anonymous");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), "");
    EXPECT_EQ(child->Get("value", 0), 12);
}

} // namespace
