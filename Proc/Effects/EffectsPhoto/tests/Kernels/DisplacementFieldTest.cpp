// The push-warp brush's displacement field, stroke by stroke.
#include "Proc/Effects/EffectsPhoto/Details/DisplacementField.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using Proc::Details::DisplacementField;

namespace {

DisplacementField Field(uint32_t width = 60, uint32_t height = 40)
{
    DisplacementField field;
    field.Reset(width, height);
    return field;
}

float Length(const DisplacementField::Pair& pair)
{
    return std::sqrt(pair.first * pair.first + pair.second * pair.second);
}

TEST(DisplacementFieldTest, SizeTenAtStrengthFiftyPushesOnePixelAlongTheStroke)
{
    DisplacementField field = Field();
    const Proc::CropInfo box = field.AddStroke(20, 20, 30, 20, 10, 50.0);
    EXPECT_EQ(box, Proc::CropInfo(15, 35, 15, 25));
    // On the segment, within a quarter of the radius: the full amplitude.
    EXPECT_EQ(field.At(25, 20), DisplacementField::Pair(1.0f, 0.0f));
    EXPECT_EQ(field.At(20, 21), DisplacementField::Pair(1.0f, 0.0f));
    // At the radius and beyond: nothing.
    EXPECT_EQ(field.At(25, 15), DisplacementField::Pair(0.0f, 0.0f));
    EXPECT_EQ(field.At(15, 20), DisplacementField::Pair(0.0f, 0.0f));
    EXPECT_EQ(field.At(5, 5), DisplacementField::Pair(0.0f, 0.0f));
}

TEST(DisplacementFieldTest, TheFalloffHalvesTheAmplitudeAtFiveEighthsOfTheRadius)
{
    DisplacementField field = Field();
    // Radius 8 (size 16): 5 pixels across the segment is d = 0.625, s = 0.5.
    field.AddStroke(20, 20, 30, 20, 16, 100.0);
    const float amplitude = static_cast<float>(100.0 * (16 * 0.2) / 100.0);
    EXPECT_FLOAT_EQ(field.At(25, 25).first, amplitude * 0.5f);
    EXPECT_EQ(field.At(25, 25).second, 0.0f);
}

TEST(DisplacementFieldTest, RepeatingAStrokeKeepsAFullPushAndADoubleOneDoubles)
{
    DisplacementField field = Field();
    field.AddStroke(20, 20, 30, 20, 10, 50.0);
    field.AddStroke(20, 20, 30, 20, 10, 50.0);
    EXPECT_FLOAT_EQ(Length(field.At(25, 20)), 1.0f);
    field.AddStroke(20, 20, 30, 20, 10, 100.0);
    EXPECT_FLOAT_EQ(Length(field.At(25, 20)), 2.0f);
}

TEST(DisplacementFieldTest, AStrokeOfNoLengthPushesNothingButAnswersItsBox)
{
    DisplacementField field = Field();
    field.AddStroke(20, 20, 30, 20, 10, 50.0);
    const DisplacementField before = field;
    const Proc::CropInfo box = field.AddStroke(25, 20, 25, 20, 10, 50.0);
    EXPECT_EQ(box, Proc::CropInfo(20, 30, 15, 25));
    for (uint32_t x = 0; x < 60; ++x)
        for (uint32_t y = 0; y < 40; ++y)
            ASSERT_EQ(field.At(x, y), before.At(x, y));
}

struct UntouchedRow
{
    const char* name;
    int32_t fromX, fromY, toX, toY, size;
    double strength;
};

class DisplacementFieldUntouchedTest : public ::testing::TestWithParam<UntouchedRow>
{
};

TEST_P(DisplacementFieldUntouchedTest, LeavesTheFieldAndAnswersNoBox)
{
    const UntouchedRow& row = GetParam();
    DisplacementField field = Field();
    field.AddStroke(20, 20, 30, 20, 10, 50.0);
    const DisplacementField before = field;
    EXPECT_EQ(field.AddStroke(row.fromX, row.fromY, row.toX, row.toY, row.size, row.strength), Proc::CropInfo());
    for (uint32_t x = 0; x < 60; ++x)
        for (uint32_t y = 0; y < 40; ++y)
            ASSERT_EQ(field.At(x, y), before.At(x, y));
}

INSTANTIATE_TEST_SUITE_P(Rows, DisplacementFieldUntouchedTest,
                         ::testing::Values(UntouchedRow{"RightOfThePicture", 70, 10, 80, 10, 10, 50.0},
                                           UntouchedRow{"BelowThePicture", 10, 50, 10, 60, 10, 50.0},
                                           UntouchedRow{"LeftOfThePicture", -30, 10, -20, 10, 10, 50.0},
                                           UntouchedRow{"SizeZero", 20, 20, 30, 20, 0, 50.0},
                                           UntouchedRow{"NegativeSize", 20, 20, 30, 20, -4, 50.0},
                                           UntouchedRow{"APushThatCancelsThePushBefore", 20, 20, 30, 20, 10, -50.0}),
                         Testing::RowName());

} // namespace
