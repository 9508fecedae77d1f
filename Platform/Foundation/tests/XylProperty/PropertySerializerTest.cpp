#include "XylProperty/PropertySerializer.h"

#include "Platform/Foundation/tests/XylProperty/ChildNames.h"
#include "TestSupport/Basics/RowName.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/JsonException.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

using namespace Orvane;
using Core::Property;
using Core::PropertySerializer;
using Core::Rational;

namespace {

std::string Write(const Property& root, bool wrapRoot)
{
    std::string text;
    PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), wrapRoot);
    return text;
}

Property Read(const std::string& text, bool wrapRoot, const std::string& name = "data")
{
    Property root(name);
    PropertySerializer::Deserialize(root, Core::DataInputString::Create(&text), wrapRoot);
    return root;
}

TEST(PropertySerializer, WrappedTreeKeepsKindsRationalsAndListOrder)
{
    Property root("data");
    root.SetChild("a", 3.0);
    root.SetChild("b", int64_t(3));
    root.SetChild("r", Rational(1, 3));
    Property& list = root.SetChild("l");
    list.Add(Property()).SetValue("x");
    list.Add(Property()).SetValue("y");

    const std::string text = Write(root, true);
    // Exactly one top-level member, "data".
    const Property top = Read(text, false, "top");
    ASSERT_EQ(Testing::ChildNames(top), std::vector<std::string>{"data"});

    const Property back = Read(text, true);
    EXPECT_EQ(Testing::ChildNames(back), (std::vector<std::string>{"a", "b", "r", "l"}));
    EXPECT_EQ(back["a"].Type(), 2);
    EXPECT_EQ(back["b"].Type(), 3);
    EXPECT_EQ(Core::GetValue<double>(back["a"]), 3.0);
    EXPECT_EQ(Core::GetValue<int64_t>(back["b"]), 3);
    EXPECT_EQ(Core::GetValue<Rational>(back["r"]), Rational(1, 3));
    const Property& l = back["l"];
    ASSERT_EQ(l.Count(), 2u);
    EXPECT_EQ(l[uint64_t(0)].Name(), "");
    EXPECT_EQ(l[uint64_t(0)].GetString(), "x");
    EXPECT_EQ(l[uint64_t(1)].GetString(), "y");
}

TEST(PropertySerializer, UnwrappedObjectMembersBecomeChildrenInFileOrder)
{
    const Property root = Read(R"({"x":1,"y":2})", false);
    EXPECT_EQ(root.Name(), "data");
    ASSERT_EQ(Testing::ChildNames(root), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Core::GetValue<int64_t>(root["x"]), 1);
    EXPECT_EQ(Core::GetValue<int64_t>(root["y"]), 2);
}

TEST(PropertySerializer, MemberOrderIsKeptNotSorted)
{
    const Property root = Read(R"({"z":1,"a":2,"m":{"q":1,"b":2}})", false);
    EXPECT_EQ(Testing::ChildNames(root), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(Testing::ChildNames(root["m"]), (std::vector<std::string>{"q", "b"}));
    EXPECT_EQ(Testing::ChildNames(Read(Write(root, false), false)), (std::vector<std::string>{"z", "a", "m"}));
}

TEST(PropertySerializer, DuplicateKeyReplacesTheEarlierChildInPlace)
{
    const Property root = Read(R"({"a":1,"b":{"x":1},"c":3,"b":"later"})", false);
    EXPECT_EQ(Testing::ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(root["b"].Count(), 0u);
    EXPECT_EQ(root["b"].GetString(), "later");
}

TEST(PropertySerializer, DeepNestingIsRefusedNotACrash)
{
    for (const bool wrapRoot : {false, true}) {
        SCOPED_TRACE(wrapRoot);
        std::string text(10000, '[');
        text += std::string(10000, ']');
        if (wrapRoot)
            text = "{\"data\":" + text + "}";
        try {
            Read(text, wrapRoot);
            FAIL() << "no exception";
        } catch (const Core::JsonException& e) {
            const std::string* error = boost::get_error_info<Core::JsonException::TagParseError>(e);
            ASSERT_NE(error, nullptr);
            EXPECT_NE(error->find("nesting"), std::string::npos) << *error;
        }
    }
    // The limit itself is accepted.
    std::string limit(PropertySerializer::MaxDepth, '[');
    limit += std::string(PropertySerializer::MaxDepth, ']');
    EXPECT_NO_THROW(Read(limit, false));
}

TEST(PropertySerializer, TreeTooDeepForTheReaderIsNotWritten)
{
    Property root("data");
    Property* node = &root;
    for (unsigned i = 0; i < PropertySerializer::MaxDepth + 5; ++i)
        node = &node->SetChild("n");
    std::string text;
    EXPECT_THROW(PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), true), Core::JsonException);
    EXPECT_TRUE(text.empty());
}

struct MalformedRow
{
    const char* name;
    std::string text;
    bool wrapRoot;
    const char* parseError = nullptr; // part of the parse error, where it matters
};

class PropertySerializerMalformed : public testing::TestWithParam<MalformedRow>
{};

TEST_P(PropertySerializerMalformed, ThrowsJsonExceptionWithTheParseErrorAndLeavesTheTree)
{
    Property root("data");
    root.SetChild("kept", 1);
    const std::string& text = GetParam().text;
    try {
        PropertySerializer::Deserialize(root, Core::DataInputString::Create(&text), GetParam().wrapRoot);
        FAIL() << "no exception";
    } catch (const Core::JsonException& e) {
        const std::string* error = boost::get_error_info<Core::JsonException::TagParseError>(e);
        ASSERT_NE(error, nullptr);
        EXPECT_NE(error->find("offset"), std::string::npos) << *error;
        EXPECT_NE(std::string(e.what()).find("JSON"), std::string::npos) << e.what();
        if (GetParam().parseError) {
            EXPECT_NE(error->find(GetParam().parseError), std::string::npos) << *error;
        }
    }
    EXPECT_EQ(Testing::ChildNames(root), std::vector<std::string>{"kept"});
}

INSTANTIATE_TEST_SUITE_P(PropertySerializer, PropertySerializerMalformed,
                         testing::Values(MalformedRow{"Empty", "", false}, MalformedRow{"OnlySpace", "  \n", true},
                                         MalformedRow{"Truncated", R"({"a":[1,2)", false},
                                         MalformedRow{"TrailingGarbage", R"({"a":1} x)", false},
                                         MalformedRow{"BadEscape", R"({"a":"\q"})", false},
                                         MalformedRow{"RawControlCharacter", std::string("{\"a\":\"\x01\"}"), false},
                                         MalformedRow{"WrappedTwoMembers", R"({"a":{},"b":{}})", true},
                                         MalformedRow{"WrappedArray", R"([1,2])", true},
                                         MalformedRow{"WrappedScalar", R"(5)", true},
                                         // The parser stops at a NUL byte as at the end of the text.
                                         MalformedRow{"NulAfterTheDocument", std::string("{\"d\":{\"a\":1}}\0", 14),
                                                      true, "must not be followed by other values. at offset 13"},
                                         MalformedRow{"GarbageAfterANul",
                                                      std::string("{\"d\":{\"a\":1}}\0{\"junk\"", 21), true,
                                                      "must not be followed by other values. at offset 13"},
                                         // Half a surrogate pair is no character, whichever half.
                                         MalformedRow{"LoneHighSurrogate", R"({"a":"\ud800"})", false,
                                                      "surrogate pair in string is invalid"},
                                         MalformedRow{"LoneLowSurrogate", R"({"a":"\udc00"})", false,
                                                      "surrogate pair in string is invalid. at offset 6"},
                                         MalformedRow{"LoneLowSurrogateInAKey", R"({"x\uDFFF":1})", false,
                                                      "surrogate pair in string is invalid. at offset 3"},
                                         MalformedRow{"LowSurrogateBeforeItsHighHalf", R"({"a":"\udc00\ud800"})", false,
                                                      "surrogate pair in string is invalid"}),
                         Testing::RowName());

TEST(PropertySerializer, EveryByteValueRoundTripsInStringsAndKeys)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    Property root("data");
    root.SetChild("all", bytes);
    root.SetChild(std::string("k\0\xff", 3), std::string("\xc3\x28 invalid", 10));
    for (const bool wrapRoot : {true, false}) {
        SCOPED_TRACE(wrapRoot);
        const Property back = Read(Write(root, wrapRoot), wrapRoot);
        EXPECT_EQ(back["all"].GetString(), bytes);
        EXPECT_EQ(back[std::string("k\0\xff", 3)].GetString(), std::string("\xc3\x28 invalid", 10));
    }
}

struct ValueRow
{
    const char* name;
    std::function<void(Property&)> store;
};

class PropertySerializerValue : public testing::TestWithParam<ValueRow>
{};

bool SameValue(const Property& a, const Property& b)
{
    if (a.Type() != b.Type())
        return false;
    switch (a.Type()) {
    case Core::PT_STRING:
        return a.GetString() == b.GetString();
    case Core::PT_DOUBLE: {
        const double x = Core::GetValue<double>(a);
        const double y = Core::GetValue<double>(b);
        return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
    }
    case Core::PT_INT64:
        return Core::GetValue<int64_t>(a) == Core::GetValue<int64_t>(b);
    case Core::PT_BOOL:
        return Core::GetValue<bool>(a) == Core::GetValue<bool>(b);
    case Core::PT_RATIONAL:
        return Core::GetValue<Rational>(a) == Core::GetValue<Rational>(b);
    case Core::PT_NONE:
        break;
    }
    if (a.Count() != b.Count())
        return false;
    for (uint64_t i = 0; i < a.Count(); ++i)
        if (a[i].Name() != b[i].Name() || !SameValue(a[i], b[i]))
            return false;
    return true;
}

TEST_P(PropertySerializerValue, RoundTripsWithItsKindInBothModes)
{
    Property root("data");
    GetParam().store(root.SetChild("v"));
    for (const bool wrapRoot : {true, false}) {
        SCOPED_TRACE(wrapRoot);
        const std::string text = Write(root, wrapRoot);
        const Property back = Read(text, wrapRoot);
        EXPECT_TRUE(SameValue(root, back)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PropertySerializer, PropertySerializerValue,
    testing::Values(
        ValueRow{"IntegralDouble", [](Property& p) { p.SetValue(3.0); }},
        ValueRow{"NegativeZero", [](Property& p) { p.SetValue(-0.0); }},
        ValueRow{"SmallestDouble", [](Property& p) { p.SetValue(std::numeric_limits<double>::denorm_min()); }},
        ValueRow{"LargestDouble", [](Property& p) { p.SetValue(std::numeric_limits<double>::max()); }},
        ValueRow{"ShortestFraction", [](Property& p) { p.SetValue(0.1); }},
        ValueRow{"FullPrecision", [](Property& p) { p.SetValue(1.0 / 3.0); }},
        ValueRow{"NaN", [](Property& p) { p.SetValue(std::numeric_limits<double>::quiet_NaN()); }},
        ValueRow{"Infinity", [](Property& p) { p.SetValue(std::numeric_limits<double>::infinity()); }},
        ValueRow{"MinusInfinity", [](Property& p) { p.SetValue(-std::numeric_limits<double>::infinity()); }},
        ValueRow{"Int64Min", [](Property& p) { p.SetValue(std::numeric_limits<int64_t>::min()); }},
        ValueRow{"Int64Max", [](Property& p) { p.SetValue(std::numeric_limits<int64_t>::max()); }},
        ValueRow{"Unsigned64BitsAsMinusOne", [](Property& p) { p.SetValue(int64_t(-1)); }},
        ValueRow{"False", [](Property& p) { p.SetValue(false); }},
        ValueRow{"EmptyString", [](Property& p) { p.SetValue(""); }},
        ValueRow{"NegativeRational", [](Property& p) { p.SetValue(Rational(-7, 2)); }},
        ValueRow{"WholeRational", [](Property& p) { p.SetValue(Rational(4)); }},
        ValueRow{"LowestWholeRational", [](Property& p) { p.SetValue(Rational(std::numeric_limits<int64_t>::min())); }},
        ValueRow{"LowestNumeratorOverThree",
                 [](Property& p) { p.SetValue(Rational(std::numeric_limits<int64_t>::min(), 3)); }},
        ValueRow{"LargestNumeratorOverTwo",
                 [](Property& p) { p.SetValue(Rational(std::numeric_limits<int64_t>::max(), 2)); }},
        // A key of the tree that looks like the rational marker stays a key.
        ValueRow{"KeyNamedLikeTheRationalMarker",
                 [](Property& p) {
                     Property& marker = p.SetChild("@rational");
                     marker.Add(Property()).SetValue(1);
                     marker.Add(Property()).SetValue(2);
                 }},
        ValueRow{"KeysNamedLikeTheEscapedMarker",
                 [](Property& p) {
                     Property& twice = p.SetChild("pair").SetChild("@@rational");
                     twice.Add(Property()).SetValue(1);
                     twice.Add(Property()).SetValue(2);
                     p.SetChild("@@@rational", std::string("text"));
                     p.SetChild("@rational", Rational(2, 3));
                     p.SetChild("@", 1);
                     p.SetChild("@@", 2);
                     p.SetChild("@@rationale", 3);
                 }},
        ValueRow{"EmptyGroup", [](Property&) {}},
        ValueRow{"NestedLists",
                 [](Property& p) {
                     Property& inner = p.Add(Property());
                     inner.Add(Property()).SetValue(1);
                     inner.Add(Property());
                     p.Add(Property()).SetChild("k", 2.5);
                 }},
        ValueRow{"NamedAndUnnamedMixed",
                 [](Property& p) {
                     p.SetChild("a", 1);
                     p.Add(Property()).SetValue("first unnamed");
                     p.Add(Property()).SetValue("second unnamed");
                     p.SetChild("b", 2);
                 }},
        ValueRow{"ObjectNodeShape",
                 [](Property& p) {
                     p.SetChild("name", std::string("Class"));
                     p.SetChild("data").SetChild("x", true);
                 }}),
    Testing::RowName());

TEST(PropertySerializer, ValueAtTheRootIsTheWholeContent)
{
    Property root("data");
    root.SetValue(int64_t(5));
    EXPECT_EQ(Write(root, false), "5\n");
    const std::string wrapped = Write(root, true);
    EXPECT_EQ(Core::GetValue<int64_t>(Read(wrapped, false)["data"]), 5);
    const Property back = Read(wrapped, true);
    EXPECT_EQ(back.Type(), Core::PT_INT64);
    EXPECT_EQ(Core::GetValue<int64_t>(back), 5);
}

TEST(PropertySerializer, ArraysReadAsUnnamedChildrenAndNullAsAnEmptyNode)
{
    const Property root = Read(R"({"l":[1,"two",null,{"k":true},[3.5]],"e":[],"n":null})", false);
    const Property& l = root["l"];
    ASSERT_EQ(l.Count(), 5u);
    for (const Property& element : l)
        EXPECT_EQ(element.Name(), "");
    EXPECT_EQ(l[uint64_t(0)].Type(), Core::PT_INT64);
    EXPECT_EQ(l[uint64_t(1)].GetString(), "two");
    EXPECT_EQ(l[uint64_t(2)].Type(), Core::PT_NONE);
    EXPECT_TRUE(Core::GetValue<bool>(l[uint64_t(3)]["k"]));
    EXPECT_EQ(Core::GetValue<double>(l[uint64_t(4)][uint64_t(0)]), 3.5);
    EXPECT_EQ(root["e"].Count(), 0u);
    EXPECT_EQ(root["n"].Type(), Core::PT_NONE);
    // An empty node is written as {}.
    EXPECT_NE(Write(root, false).find("{}"), std::string::npos);
}

TEST(PropertySerializer, IntegersAndDoublesStayApartWhenRead)
{
    const Property root =
        Read(R"({"i":3,"d":3.0,"e":1e2,"big":18446744073709551615,"neg":-9223372036854775808})", false);
    EXPECT_EQ(root["i"].Type(), Core::PT_INT64);
    EXPECT_EQ(root["d"].Type(), Core::PT_DOUBLE);
    EXPECT_EQ(root["e"].Type(), Core::PT_DOUBLE);
    // Above INT64_MAX: the unsigned bits, as the system stores its unsigned values.
    EXPECT_EQ(Core::GetValue<int64_t>(root["big"]), -1);
    EXPECT_EQ(Core::GetValue<int64_t>(root["neg"]), std::numeric_limits<int64_t>::min());
}

struct NumberRow
{
    const char* name;
    const char* text;
    Core::PropertyTypes kind;
    double value; // for doubles; integers compare as int64
    int64_t integer;
};

class PropertySerializerNumber : public testing::TestWithParam<NumberRow>
{};

TEST_P(PropertySerializerNumber, ReadsExactlyWithTheRightKind)
{
    const Property root = Read(std::string("{\"n\":") + GetParam().text + "}", false);
    const Property& n = root["n"];
    ASSERT_EQ(n.Type(), GetParam().kind);
    if (n.Type() == Core::PT_INT64) {
        EXPECT_EQ(Core::GetValue<int64_t>(n), GetParam().integer);
        return;
    }
    const double value = Core::GetValue<double>(n);
    if (std::isnan(GetParam().value)) {
        EXPECT_TRUE(std::isnan(value));
        return;
    }
    EXPECT_EQ(value, GetParam().value);
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    PropertySerializer, PropertySerializerNumber,
    testing::Values(
        NumberRow{"Integer", "-17", Core::PT_INT64, 0, -17},
        NumberRow{"Int64Min", "-9223372036854775808", Core::PT_INT64, 0, std::numeric_limits<int64_t>::min()},
        NumberRow{"AboveInt64MaxKeepsTheBits", "18446744073709551615", Core::PT_INT64, 0, -1},
        NumberRow{"BeyondUint64IsADouble", "184467440737095516158", Core::PT_DOUBLE, 1.8446744073709552e20, 0},
        NumberRow{"BelowInt64MinIsADouble", "-9223372036854775809", Core::PT_DOUBLE, -9223372036854775808.0, 0},
        NumberRow{"LongFraction", "18446744073709551615.5", Core::PT_DOUBLE, 1.8446744073709552e19, 0},
        NumberRow{"ExponentWithoutPoint", "1E2", Core::PT_DOUBLE, 100.0, 0},
        NumberRow{"HardToRound", "2.2250738585072011e-308", Core::PT_DOUBLE, 2.2250738585072009e-308, 0},
        NumberRow{"Subnormal", "4.9406564584124654e-324", Core::PT_DOUBLE, 4.9406564584124654e-324, 0},
        NumberRow{"UnderflowIsZero", "1e-400", Core::PT_DOUBLE, 0.0, 0},
        NumberRow{"NegativeUnderflowIsMinusZero", "-1e-400", Core::PT_DOUBLE, -0.0, 0},
        NumberRow{"NaN", "NaN", Core::PT_DOUBLE, std::numeric_limits<double>::quiet_NaN(), 0},
        NumberRow{"Inf", "Inf", Core::PT_DOUBLE, std::numeric_limits<double>::infinity(), 0},
        NumberRow{"MinusInfinity", "-Infinity", Core::PT_DOUBLE, -std::numeric_limits<double>::infinity(), 0}),
    Testing::RowName());

TEST(PropertySerializer, NumbersBeyondTheDoubleRangeAreRefused)
{
    for (const char* text : {"1.8e308", "1e309", "-1e400"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Read(std::string("{\"n\":") + text + "}", false), Core::JsonException);
    }
}

TEST(PropertySerializer, DoublesAreWrittenAsDoubles)
{
    Property root("data");
    root.SetChild("whole", 3.0);
    root.SetChild("large", 1e21);
    root.SetChild("zero", -0.0);
    const std::string text = Write(root, false);
    EXPECT_NE(text.find("3.0"), std::string::npos) << text;
    EXPECT_NE(text.find("1e+21"), std::string::npos) << text;
    EXPECT_NE(text.find("-0.0"), std::string::npos) << text;
}

TEST(PropertySerializer, RationalMarkerOfAnotherShapeStaysAPlainSubtree)
{
    const Property root = Read(
        R"({"zero":{"@rational":[1,0]},"text":{"@rational":"1/2"},"more":{"@rational":[1,2],"x":1},"lowest":{"@rational":[-9223372036854775808,-1]}})",
        false);
    EXPECT_EQ(root["lowest"].Type(), Core::PT_NONE);
    EXPECT_EQ(root["zero"].Type(), Core::PT_NONE);
    EXPECT_TRUE(root["zero"].ChildExists("@rational"));
    EXPECT_EQ(root["text"]["@rational"].GetString(), "1/2");
    EXPECT_EQ(root["more"].Count(), 2u);
}

TEST(PropertySerializer, EscapesOfWholeCharactersAreRead)
{
    const Property root =
        Read(R"({"pair":"\ud83d\udcf7","upper":"\uD83D\uDCF7","backslash":"\\udc00","plain":"\u00e9\n"})", false);
    EXPECT_EQ(root["pair"].GetString(), "\xF0\x9F\x93\xB7");
    EXPECT_EQ(root["upper"].GetString(), "\xF0\x9F\x93\xB7");
    EXPECT_EQ(root["backslash"].GetString(), "\\udc00");
    EXPECT_EQ(root["plain"].GetString(), "\xC3\xA9\n");
}

TEST(PropertySerializer, ByteOrderMarkIsSkipped)
{
    const Property root = Read("\xEF\xBB\xBF{\"a\":1}", false);
    EXPECT_EQ(Core::GetValue<int64_t>(root["a"]), 1);
}

// A locale whose decimal separator is a comma: an installed one, or one
// compiled into a temporary folder when the definitions are there.
const char* CommaLocale(const QTemporaryDir& folder)
{
    static const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name))
            return name;
    if (!folder.isValid() || !std::filesystem::exists("/usr/share/i18n/locales/de_DE"))
        return nullptr;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder.path().toStdString() + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return nullptr;
    ::setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
}

TEST(PropertySerializer, NumbersDoNotFollowTheCLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    QTemporaryDir folder;
    const char* chosen = CommaLocale(folder);
    if (!chosen) {
        ::unsetenv("LOCPATH");
        GTEST_SKIP() << "no locale with a decimal comma is available";
    }
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    EXPECT_STREQ(printed, "0,5") << "the locale " << chosen << " is active";

    Property root("data");
    root.SetChild("half", 0.5);
    const std::string text = Write(root, true);
    const Property back = Read(text, true);
    std::setlocale(LC_ALL, saved.c_str());
    ::unsetenv("LOCPATH");
    EXPECT_NE(text.find("0.5"), std::string::npos) << text;
    EXPECT_EQ(back["half"].Type(), Core::PT_DOUBLE);
    EXPECT_EQ(Core::GetValue<double>(back["half"]), 0.5);
}

TEST(PropertySerializer, ReadReplacesTheWholeContentOfTheRoot)
{
    Property root("data");
    Property& old = root.SetChild("old", 1);
    (void)old;
    const std::string text = R"({"data":{"new":2}})";
    PropertySerializer::Deserialize(root, Core::DataInputString::Create(&text), true);
    EXPECT_EQ(Testing::ChildNames(root), std::vector<std::string>{"new"});
    EXPECT_EQ(root.Name(), "data");
}

TEST(PropertySerializer, LargeObjectIsReadInFull)
{
    std::string text = "{";
    for (int i = 0; i < 20000; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    const Property root = Read(text, false);
    ASSERT_EQ(root.Count(), 20000u);
    EXPECT_EQ(Core::GetValue<int64_t>(root["k19999"]), 19999);
    EXPECT_EQ(root[uint64_t(12345)].Name(), "k12345");
}

// Accepts a number of bytes, then refuses, as a full disk does.
class FillingOutput final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit FillingOutput(uint64_t capacity) : m_capacity(capacity) {}
    int64_t Write(const void*, uint64_t size) override
    {
        if (m_size + size > m_capacity)
            return -1;
        m_size += size;
        return static_cast<int64_t>(size);
    }
    uint64_t GetSize() const override { return m_size; }
    uint64_t GetPosition() const override { return m_size; }
    void Seek(int64_t, Core::SeekOrigin) override {}
    bool Close() override { return true; }
    void Lock() override {}
    bool TryLock() override { return true; }
    void Unlock() override {}

private:
    RefCountImpl m_refCount;
    uint64_t m_capacity;
    uint64_t m_size = 0;
};

TEST(PropertySerializer, RefusedBytesThrowCoreException)
{
    Property root("data");
    for (int i = 0; i < 20000; ++i)
        root.SetChild("key" + std::to_string(i), std::string(20, 'v'));
    EXPECT_THROW(PropertySerializer::Serialize(root, new FillingOutput(100000), true), Core::CoreException);
    EXPECT_THROW(PropertySerializer::Serialize(Property("small"), new FillingOutput(0), false), Core::CoreException);
    EXPECT_NO_THROW(PropertySerializer::Serialize(Property("small"), new FillingOutput(100), false));
}

} // namespace
