#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/Core/ProjectionType.h"
#include "Applications/PhotoCore/Core/ScaleType.h"
#include "Applications/PhotoCore/Core/ShearType.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Orvane;
using PhotoCore::ProjectionType;
using PhotoCore::ScaleType;
using PhotoCore::ShearType;
using Testing::ChildNames;

namespace {

template <class XY>
Core::Property Written(const XY& value)
{
    Core::Property node("xy");
    value.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

struct WriteRow
{
    const char* name;
    std::function<Core::Property()> write;
    std::vector<std::string> keys;
};

class XYTypeWrite : public testing::TestWithParam<WriteRow>
{};

TEST_P(XYTypeWrite, WritesEachComponentOnlyOffItsDefault)
{
    EXPECT_EQ(ChildNames(GetParam().write()), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, XYTypeWrite,
    testing::Values(
        WriteRow{"DefaultScale", [] { return Written(ScaleType()); }, {}},
        WriteRow{"ScaleAtTheToleranceBound", [] { return Written(ScaleType(1.00001, 1)); }, {}},
        WriteRow{"ScaleBelowTheToleranceBound", [] { return Written(ScaleType(0.99999, 1)); }, {}},
        WriteRow{"ScaleJustPastTheBound", [] { return Written(ScaleType(1.00002, 1)); }, {"ScaleX"}},
        WriteRow{"ScaleOnlyY", [] { return Written(ScaleType(1, 0.5)); }, {"ScaleY"}},
        WriteRow{"ShearBoth", [] { return Written(ShearType(0.5, -0.5)); }, {"ShearX", "ShearY"}},
        WriteRow{"ProjectionAtTheBound", [] { return Written(ProjectionType(-0.00001, 0.00001)); }, {}},
        WriteRow{"ProjectionPastTheBound", [] { return Written(ProjectionType(0.000011, 0)); }, {"ProjectionX"}}),
    Testing::RowName());

TEST(XYType, DefaultsAreOneForScaleAndZeroForShearAndProjection)
{
    EXPECT_EQ(ScaleType().X, 1.0);
    EXPECT_EQ(ScaleType().Y, 1.0);
    EXPECT_EQ(ShearType().X, 0.0);
    EXPECT_EQ(ProjectionType().Y, 0.0);
    EXPECT_EQ(ScaleType(3.0).Y, 3.0);

    ScaleType scale(2, 4);
    EXPECT_FALSE(scale.isDefault());
    scale.Reset();
    EXPECT_TRUE(scale.isDefault());
    ShearType shear(0.5, 0.5);
    shear.Reset();
    EXPECT_EQ(shear, ShearType());
}

TEST(XYType, ReadingKeepsAComponentWhoseKeyIsMissing)
{
    Core::Property node("xy");
    node.SetChild("ShearY", 0.75);
    ShearType shear(0.25, 0.5);
    shear.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(shear.X, 0.25);
    EXPECT_EQ(shear.Y, 0.75);

    ScaleType scale(2, 3);
    scale.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(scale, ScaleType(2, 3));
}

TEST(XYType, ScalesBothComponents)
{
    EXPECT_EQ(ShearType(0.5, 0.5) * 2, ShearType(1, 1));
    EXPECT_EQ(ScaleType(2, 4) / 2, ScaleType(1, 2));
    ProjectionType projection(1, -2);
    projection *= 3;
    EXPECT_EQ(projection, ProjectionType(3, -6));
    projection /= 3;
    EXPECT_EQ(projection, ProjectionType(1, -2));
}

TEST(XYType, ComponentsCompareWithinTheToleranceBothEndsIncluded)
{
    EXPECT_EQ(ScaleType(1.00001, 0.99999), ScaleType());
    EXPECT_NE(ScaleType(1.00002, 1), ScaleType());
    EXPECT_FALSE(ShearType(0, 0.00002) == ShearType());
    EXPECT_TRUE(ShearType(0, 0.00002) != ShearType());
}

TEST(IsNearlyEqual, TakesBothBoundsAsWritten)
{
    EXPECT_TRUE(PhotoCore::IsNearlyEqual(0, 0.00001));
    EXPECT_TRUE(PhotoCore::IsNearlyEqual(0.00001, 0));
    EXPECT_FALSE(PhotoCore::IsNearlyEqual(0, 0.000011));
    EXPECT_TRUE(PhotoCore::IsNearlyEqual(1.00001, 1));
    EXPECT_TRUE(PhotoCore::IsNearlyEqual(0.49999, 0.5));
    EXPECT_FALSE(PhotoCore::IsNearlyEqual(std::numeric_limits<double>::quiet_NaN(), 0));
}

} // namespace
