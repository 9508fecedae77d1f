#include "XylProperty/PropertyValueToString.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Orvane;
using Core::Property;

namespace {

struct TextRow
{
    const char* name;
    std::function<void(Property&)> fill;
    std::string text;
};

class PropertyValueText : public testing::TestWithParam<TextRow>
{};

TEST_P(PropertyValueText, IsTheValueWrittenOut)
{
    Property node("key");
    GetParam().fill(node);
    EXPECT_EQ(Core::PropertyValueToString(node), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Core, PropertyValueText,
    testing::Values(TextRow{"StringAsItIs", [](Property& n) { n.SetValue(std::string(" a b ")); }, " a b "},
                    TextRow{"EmptyString", [](Property& n) { n.SetValue(std::string()); }, ""},
                    TextRow{"Int", [](Property& n) { n.SetValue(3); }, "3"},
                    TextRow{"NegativeInt64", [](Property& n) { n.SetValue(std::numeric_limits<int64_t>::min()); },
                            "-9223372036854775808"},
                    TextRow{"IntegralDoubleWithoutFraction", [](Property& n) { n.SetValue(-1.0); }, "-1"},
                    TextRow{"DoubleShortestForm", [](Property& n) { n.SetValue(0.1); }, "0.1"},
                    TextRow{"HugeDouble", [](Property& n) { n.SetValue(1e300); }, "1e+300"},
                    TextRow{"NotANumber", [](Property& n) { n.SetValue(std::numeric_limits<double>::quiet_NaN()); },
                            "nan"},
                    TextRow{"FlagTrue", [](Property& n) { n.SetValue(true); }, "true"},
                    TextRow{"FlagFalse", [](Property& n) { n.SetValue(false); }, "false"},
                    TextRow{"RationalInLowestTerms", [](Property& n) { n.SetValue(Core::Rational(6, -4)); }, "-3/2"},
                    TextRow{"NoValue", [](Property&) {}, ""},
                    TextRow{"ChildrenOnly", [](Property& n) { n.SetChild("inner", 5); }, ""}),
    Testing::RowName());

} // namespace
