#include "ParamCore/Color.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/Point.h"
#include "ParamCore/Settings.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Orvane::Proc;

namespace {

// A class that keeps every base answer.
class PlainSettings final : public Settings
{
public:
    inline static const std::string CLASS_ID{"TEST_PLAIN"};
    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new PlainSettings(*this); }
};

TEST(SettingsTest, BaseAnswersNeverUnchangedAndAlwaysRuns)
{
    const PlainSettings a;
    const PlainSettings b;
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_FALSE(a.IsEqualTo(a));
    EXPECT_FALSE(a.IsEmpty());
}

TEST(SettingsTest, DeserializeLeavesObjectUsable)
{
    PlainSettings a;
    a.Deserialize("anything");
    EXPECT_EQ(a.GetClassId(), "TEST_PLAIN");
    std::unique_ptr<Settings> clone(a.Clone());
    EXPECT_EQ(&clone->GetClassId(), &PlainSettings::CLASS_ID);
}

struct ColorRow
{
    const char* name;
    Color color;
    Color expected;
};

class ColorConstants : public testing::TestWithParam<ColorRow>
{
};

TEST_P(ColorConstants, HaveTheirChannels)
{
    EXPECT_EQ(GetParam().color, GetParam().expected);
}

// The opacity code of White and Black never makes them transparent: code 0 is
// what a shown mask colour uses, code 1 what must cover.
INSTANTIATE_TEST_SUITE_P(
    ColorTest, ColorConstants,
    testing::Values(ColorRow{"WhiteDefault", Color::White(), Color(255, 255, 255, 255)},
                    ColorRow{"WhiteCode0", Color::White(0), Color(255, 255, 255, 255)},
                    ColorRow{"WhiteCode1", Color::White(1), Color(255, 255, 255, 255)},
                    ColorRow{"BlackDefault", Color::Black(), Color(0, 0, 0, 255)},
                    ColorRow{"BlackCode0", Color::Black(0), Color(0, 0, 0, 255)},
                    ColorRow{"BlackCode1", Color::Black(1), Color(0, 0, 0, 255)},
                    ColorRow{"TransparentOnly", Color::Transparent(), Color(0, 0, 0, 0)},
                    ColorRow{"FourChannels", Color(1, 2, 3, 4), Color(1, 2, 3, 4)}),
    Orvane::Testing::RowName());

TEST(ColorTest, EveryChannelCounts)
{
    EXPECT_NE(Color(1, 2, 3, 4), Color(1, 2, 3, 5));
    EXPECT_NE(Color(1, 2, 3, 4), Color(0, 2, 3, 4));
    EXPECT_NE(Color(1, 2, 3, 4), Color(1, 0, 3, 4));
    EXPECT_NE(Color(1, 2, 3, 4), Color(1, 2, 0, 4));
}

struct PackingRow
{
    const char* name;
    Color color;
    uint32_t rgba;
    uint32_t bgra;
    uint32_t argb;
    uint32_t abgr;
};

class ColorPacking : public testing::TestWithParam<PackingRow>
{
};

TEST_P(ColorPacking, LowByteIsTheFirstOfTheNamedOrderAndReadsBack)
{
    const PackingRow& row = GetParam();
    EXPECT_EQ(row.color.rgba(), row.rgba);
    EXPECT_EQ(row.color.bgra(), row.bgra);
    EXPECT_EQ(row.color.argb(), row.argb);
    EXPECT_EQ(row.color.abgr(), row.abgr);
    EXPECT_EQ(Color::FromRGBA(row.rgba), row.color);
    EXPECT_EQ(Color::FromBGRA(row.bgra), row.color);
    EXPECT_EQ(Color::FromARGB(row.argb), row.color);
    EXPECT_EQ(Color::FromABGR(row.abgr), row.color);
}

INSTANTIATE_TEST_SUITE_P(
    ColorTest, ColorPacking,
    testing::Values(
        PackingRow{"Distinct", Color(1, 2, 3, 4), 0x04030201u, 0x04010203u, 0x03020104u, 0x01020304u},
        PackingRow{"OpaqueBlack", Color::Black(), 0xFF000000u, 0xFF000000u, 0x000000FFu, 0x000000FFu},
        PackingRow{"Red", Color(255, 0, 0, 255), 0xFF0000FFu, 0xFFFF0000u, 0x0000FFFFu, 0xFF0000FFu},
        PackingRow{"Transparent", Color::Transparent(), 0u, 0u, 0u, 0u},
        PackingRow{"AllBitsSet", Color(255, 255, 255, 255), 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}),
    Orvane::Testing::RowName());

TEST(ColorTest, LumaRunsFromBlackToWhiteWithTheBt601Weights)
{
    EXPECT_EQ(Color::Black().y(), 0);
    EXPECT_EQ(Color::White().y(), 255);
    EXPECT_EQ(Color(255, 0, 0).y(), 76);  // 76.245
    EXPECT_EQ(Color(0, 255, 0).y(), 150); // 149.685
    EXPECT_EQ(Color(0, 0, 255).y(), 29);  // 29.07
    EXPECT_EQ(Color(100, 100, 100, 0).y(), 100);
}

TEST(GeometryTest, PointAndCropInfoCompareEveryMember)
{
    EXPECT_EQ(Geometry::Point<int>(1, 2), Geometry::Point<int>(1, 2));
    EXPECT_NE(Geometry::Point<int>(1, 2), Geometry::Point<int>(2, 1));
    EXPECT_EQ(Geometry::Point<int>(), Geometry::Point<int>(0, 0));
    const CropInfo crop(1, 2, 3, 4);
    EXPECT_EQ(crop.left, 1);
    EXPECT_EQ(crop.right, 2);
    EXPECT_EQ(crop.top, 3);
    EXPECT_EQ(crop.bottom, 4);
    EXPECT_NE(crop, CropInfo(1, 2, 3, 5));
    EXPECT_EQ(CropInfo(), CropInfo(0, 0, 0, 0));
}

struct BoxRow
{
    const char* name;
    std::function<CropInfo()> make;
    CropInfo expected;
};

class CropInfoBox : public testing::TestWithParam<BoxRow>
{
};

TEST_P(CropInfoBox, GrowsAsDocumented)
{
    EXPECT_EQ(GetParam().make(), GetParam().expected);
}

constexpr uint32_t kNone = 4294967295u;

INSTANTIATE_TEST_SUITE_P(
    CropInfoTest, CropInfoBox,
    testing::Values(
        // A W x H mask starts with the inverted box {W, 0, H, 0}.
        BoxRow{"ApartOfTheInvertedBoxIsOnePixel", [] { return CropInfo(100, 0, 80, 0).Apart(3, 4); },
               CropInfo(3, 4, 4, 5)},
        BoxRow{"ApartOfTheResetBoxIsOnePixel", [] { return CropInfo(kNone, 0, kNone, 0).Apart(0, 0); },
               CropInfo(0, 1, 0, 1)},
        BoxRow{"ApartWidensToHoldEveryPixel",
               [] { return CropInfo(100, 0, 80, 0).Apart(3, 4).Apart(10, 2).Apart(5, 9); }, CropInfo(3, 11, 2, 10)},
        BoxRow{"ApartInsideChangesNothing", [] { return CropInfo(1, 9, 1, 9).Apart(4, 4); }, CropInfo(1, 9, 1, 9)},
        BoxRow{"ApartOfANegativeCoordinateIsIgnored",
               [] { return CropInfo(1, 9, 1, 9).Apart(static_cast<uint32_t>(-1), 4); }, CropInfo(1, 9, 1, 9)},
        BoxRow{"AlignHoldsBoth", [] { return CropInfo(0, 4, 0, 4).Align(CropInfo(2, 8, 3, 5)); },
               CropInfo(0, 8, 0, 5)},
        BoxRow{"AlignWithAnEmptyBoxChangesNothing",
               [] { return CropInfo(2, 4, 2, 4).Align(CropInfo(100, 0, 80, 0)); }, CropInfo(2, 4, 2, 4)},
        BoxRow{"AlignOfAnEmptyBoxTakesTheOther", [] { return CropInfo(100, 0, 80, 0).Align(CropInfo(2, 4, 2, 4)); },
               CropInfo(2, 4, 2, 4)},
        BoxRow{"UnionLeavesBothOperands",
               [] {
                   const CropInfo a(0, 2, 0, 2);
                   const CropInfo joined = a.Union(CropInfo(5, 6, 5, 6));
                   EXPECT_EQ(a, CropInfo(0, 2, 0, 2));
                   return joined;
               },
               CropInfo(0, 6, 0, 6)},
        BoxRow{"UnionWithAZeroAreaBoxAddsNothing", [] { return CropInfo(0, 2, 0, 2).Union(CropInfo(7, 7, 0, 9)); },
               CropInfo(0, 2, 0, 2)},
        BoxRow{"EdgesHoldTheirFull32Bits", [] { return CropInfo(kNone, kNone, kNone, kNone); },
               CropInfo(4294967295u, 4294967295u, 4294967295u, 4294967295u)}),
    Orvane::Testing::RowName());

TEST(CropInfoTest, EmptyUnlessLeftBelowRightAndTopBelowBottom)
{
    EXPECT_TRUE(CropInfo().IsEmpty());
    EXPECT_TRUE(CropInfo(100, 0, 80, 0).IsEmpty());
    EXPECT_TRUE(CropInfo(0, 5, 3, 3).IsEmpty());
    EXPECT_FALSE(CropInfo(0, 1, 0, 1).IsEmpty());
}

} // namespace
