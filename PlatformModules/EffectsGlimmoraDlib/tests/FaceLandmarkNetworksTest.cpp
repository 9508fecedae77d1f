// How the detection turns the landmark network's 68 points into a face, and
// where it crops a detected face for that network.
#include "PlatformModules/EffectsGlimmoraDlib/FaceLandmarkNetworks.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using Proc::Face;
using Proc::Dlib::FaceLandmarkNetworks;

namespace {

/// Point i at (i, 100 + i): its index can be read back from either coordinate.
std::vector<cv::Point2f> Numbered()
{
    std::vector<cv::Point2f> points;
    for (int i = 0; i < 68; ++i)
        points.emplace_back(float(i), float(100 + i));
    return points;
}

std::vector<int> Indices(const Face::Points& contour)
{
    std::vector<int> indices;
    for (const Face::Point& p : contour)
        indices.push_back(p.x);
    return indices;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> range;
    for (int i = first; i <= last; ++i)
        range.push_back(i);
    return range;
}

struct PartRow
{
    const char* name;
    const Face::Points& (*part)(const Face&);
    int first;
    int last;
};

class FacePartsTest : public ::testing::TestWithParam<PartRow>
{};

TEST_P(FacePartsTest, TakeTheirPointsInTheLandmarkOrder)
{
    const PartRow& row = GetParam();
    const Face face = FaceLandmarkNetworks::MakeFace(Numbered(), cv::RotatedRect({50, 150}, {100, 200}, 0));
    EXPECT_EQ(Indices(row.part(face)), Range(row.first, row.last));
}

INSTANTIATE_TEST_SUITE_P(
    Parts, FacePartsTest,
    ::testing::Values(
        PartRow{"Outline", [](const Face& f) -> const Face::Points& { return f.GetOutline().GetContour(); }, 0, 16},
        PartRow{"LeftEyebrow",
                [](const Face& f) -> const Face::Points& { return f.GetEyebrows().GetLeft().GetContour(); }, 17, 21},
        PartRow{"RightEyebrow",
                [](const Face& f) -> const Face::Points& { return f.GetEyebrows().GetRight().GetContour(); }, 22, 26},
        PartRow{"NoseBridge",
                [](const Face& f) -> const Face::Points& { return f.GetNose().GetVertical().GetContour(); }, 27, 30},
        PartRow{"NoseBase",
                [](const Face& f) -> const Face::Points& { return f.GetNose().GetHorizontal().GetContour(); }, 31, 35},
        PartRow{"LeftEye",
                [](const Face& f) -> const Face::Points& { return f.GetEyes().GetLeft().GetContour().GetContour(); },
                36, 41},
        PartRow{"RightEye",
                [](const Face& f) -> const Face::Points& { return f.GetEyes().GetRight().GetContour().GetContour(); },
                42, 47},
        PartRow{"OuterLips", [](const Face& f) -> const Face::Points& { return f.GetMouth().GetOuter().GetContour(); },
                48, 59},
        PartRow{"InnerLips", [](const Face& f) -> const Face::Points& { return f.GetMouth().GetInner().GetContour(); },
                60, 67}),
    Testing::RowName());

TEST(FaceLandmarkNetworksTest, TheFaceHasNoPupilsAndItsFrameAroundTheCrop)
{
    const Face face = FaceLandmarkNetworks::MakeFace(Numbered(), cv::RotatedRect({50, 150}, {100, 200}, 0));
    EXPECT_FALSE(face.IsEmpty());
    EXPECT_FALSE(face.GetEyes().HasPupils());
    // The crop from (0, 50) to (100, 250), a tenth of its size further out.
    EXPECT_EQ(face.GetFramePoints().first, Face::Point(-10, 30));
    EXPECT_EQ(face.GetFramePoints().second, Face::Point(110, 270));
}

TEST(FaceLandmarkNetworksTest, TheCropIsTallerThanTheBoxAndTurnsWithTheFace)
{
    Proc::Dlib::FaceBox upright;
    upright.box = cv::Rect2f(100, 100, 100, 100);
    const cv::RotatedRect crop = FaceLandmarkNetworks::LandmarkCrop(upright);
    EXPECT_FLOAT_EQ(crop.size.width, 92.0f);
    EXPECT_FLOAT_EQ(crop.size.height, 132.0f);
    EXPECT_FLOAT_EQ(crop.center.x, 150.0f);
    EXPECT_FLOAT_EQ(crop.center.y, 139.0f);
    EXPECT_FLOAT_EQ(crop.angle, 0.0f);

    // A head tilted a quarter turn clockwise: up is toward the right.
    Proc::Dlib::FaceBox tilted = upright;
    tilted.tilt = float(M_PI / 2);
    const cv::RotatedRect turned = FaceLandmarkNetworks::LandmarkCrop(tilted);
    EXPECT_NEAR(turned.center.x, 161.0f, 1e-4);
    EXPECT_NEAR(turned.center.y, 150.0f, 1e-4);
    EXPECT_NEAR(turned.angle, 90.0f, 1e-4);
}

} // namespace
