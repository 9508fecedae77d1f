#include "Proc/Settings/tests/Family/FamilyTestHelpers.h"

#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"
#include "Proc/Settings/Mask/SettingsEffectCompose.h"
#include "Proc/Settings/Mask/SettingsEffectCreateVideo.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"
#include "Proc/Settings/Mask/SettingsEffectRawDecoder.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"

namespace Orvane::Proc {
namespace {

using namespace Orvane::Testing;

using Point = Geometry::Point<int>;

SettingsEffectBlendPalette MakeBlendPalette()
{
    SettingsEffectBlendPalette settings({{1, Color(255, 0, 0, 255)}, {7, Color(0, 0, 255, 128)}});
    settings.SetAlpha(100);
    settings.SetPositionX(-5);
    settings.SetPositionY(12);
    return settings;
}

SettingsEffectCutter MakeCutter()
{
    SettingsEffectCutter settings(256, 128, 16, 8);
    settings.SetPadMode(SettingsEffectCutter::PadAlternative);
    settings.SetPadColor(Color(1, 2, 3, 4));
    return settings;
}

SettingsEffectStitcher MakeStitcher()
{
    SettingsEffectStitcher settings(1024, 768, 16, 8);
    settings.SetCropInfo(CropInfo(1, 2, 3, 4));
    return settings;
}

SettingsEffectDrawContours MakeDrawContours()
{
    SettingsEffectDrawContours settings({{Point(0, 0), Point(4, 0), Point(4, 4)}, {Point(9, 9)}}, Color(9, 8, 7, 6));
    settings.SetContourIndex(1);
    settings.SetThickness(3);
    settings.SetLineType(SettingsEffectDrawContours::Line3);
    settings.SetOffsetX(-2);
    settings.SetOffsetY(5);
    return settings;
}

SettingsEffectFindContours MakeFindContours()
{
    SettingsEffectFindContours settings({0, 255}, SettingsEffectFindContours::ApproxSimple);
    settings.SetNeedHierarchy(true);
    settings.SetContours({{Point(1, 1)}});
    settings.SetHierarchy({SettingsEffectFindContours::HierarchyItem{{-1, -1, -1, -1}}});
    return settings;
}

SettingsEffectDrawShape MakeDrawShape()
{
    SettingsEffectDrawShape settings;
    settings.SetColor(Color(10, 20, 30, 40));
    settings.SetThickness(2);
    settings.SetCenterPoint(Point(50, 60));
    settings.SetAngle(15.0);
    settings.SetStartAngle(150.0);
    settings.SetEndAngle(390.0);
    settings.SetWidth(40);
    settings.SetHeight(20);
    return settings;
}

SettingsEffectEdgeRemove MakeEdgeRemove()
{
    SettingsEffectEdgeRemove settings;
    settings.SetCropInfo(CropInfo(10, 90, 20, 80));
    settings.SetPoints({Point(12, 22), Point(40, 60)});
    settings.SetRadius(7);
    settings.SetMaxValue(128);
    return settings;
}

SettingsEffectFloodFill MakeFloodFill()
{
    SettingsEffectFloodFill settings;
    settings.SetColor(Color(255, 255, 255, 255));
    settings.SetX(10);
    settings.SetY(20);
    settings.SetDiffLower(5);
    settings.SetDiffUpper(6);
    settings.SetConnectivity(SettingsEffectFloodFill::Connectivity8);
    settings.SetMaskOnly(true);
    return settings;
}

SettingsEffectShapeMask MakeShapeMask()
{
    SettingsEffectShapeMask settings;
    settings.SetShape(SettingsEffectShapeMask::Rectangle);
    settings.SetThresholdMode(SettingsEffectShapeMask::ThresholdByMinSide);
    settings.SetX(0.25);
    settings.SetY(0.75);
    settings.SetWidth(0.3);
    settings.SetHeight(0.4);
    settings.SetThreshold(1.5);
    settings.SetRotationAngle(30.0);
    settings.SetForeground(200);
    settings.SetBackground(20);
    settings.SetForegroundTilt(0.1);
    settings.SetBackgroundTilt(0.2);
    return settings;
}

SettingsEffectVideoIO MakeVideoIO()
{
    SettingsEffectVideoIO settings(SettingsEffectVideoIO::Encode, "");
    settings.SetFileExtension("jpg");
    settings.SetCodecID("MJPEG");
    settings.SetQuality(90);
    return settings;
}

SettingsEffectRawDecoder MakeRawDecoder()
{
    RAW::RawDecoderParameters parameters;
    parameters.brightness = 1.5f;
    parameters.useNoiseReduction = true;
    return SettingsEffectRawDecoder("photo.cr2", parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Mask, SettingsFamilyTest,
    ::testing::Values(
        FamilyRow<SettingsEffectBlendPalette>("SettingsEffectBlendPalette", "EFFECT_BLEND_PALETTE", MakeBlendPalette),
        FamilyRow<SettingsEffectCompose>("SettingsEffectCompose", "EFFECT_COMPOSE",
                                         [] { return SettingsEffectCompose(SettingsEffectCompose::Sketch); }),
        FamilyRow<SettingsEffectCreateVideo>("SettingsEffectCreateVideo", "EFFECT_CREATE_VIDEO",
                                             [] { return SettingsEffectCreateVideo(640, 480, Color(1, 2, 3, 128)); }),
        FamilyRow<SettingsEffectCutter>("SettingsEffectCutter", "EFFECT_CUTTER", MakeCutter),
        FamilyRow<SettingsEffectStitcher>("SettingsEffectStitcher", "EFFECT_STITCHER", MakeStitcher),
        FamilyRow<SettingsEffectDrawContours>("SettingsEffectDrawContours", "EFFECT_DRAW_CONTOURS", MakeDrawContours),
        FamilyRow<SettingsEffectFindContours>("SettingsEffectFindContours", "EFFECT_FIND_CONTOURS", MakeFindContours),
        FamilyRow<SettingsEffectDrawShape>("SettingsEffectDrawShape", "EFFECT_DRAW_SHAPE", MakeDrawShape),
        FamilyRow<SettingsEffectEdgeRemove>("SettingsEffectEdgeRemove", "EFFECT_EDGE_REMOVE", MakeEdgeRemove),
        FamilyRow<SettingsEffectEmpty>("SettingsEffectEmpty", "EFFECT_EMPTY",
                                       [] { return SettingsEffectEmpty("42"); }),
        FamilyRow<SettingsEffectFloodFill>("SettingsEffectFloodFill", "EFFECT_FLOOD_FILL", MakeFloodFill),
        FamilyRow<SettingsEffectShapeMask>("SettingsEffectShapeMask", "EFFECT_SHAPE_MASK", MakeShapeMask),
        FamilyRow<SettingsEffectVideoGenerator>("SettingsEffectVideoGenerator", "EFFECT_VIDEO_GENERATOR",
                                                [] {
                                                    return SettingsEffectVideoGenerator(
                                                        SettingsEffectVideoGenerator::BokehTemplate, "heart",
                                                        "/tmp/packs");
                                                }),
        FamilyRow<SettingsEffectVideoIO>("SettingsEffectVideoIO", "EFFECT_VIDEO_IO", MakeVideoIO),
        FamilyRow<SettingsEffectRawDecoder>("SettingsEffectRawDecoder", "EFFECT_RAW_DECODER", MakeRawDecoder,
                                            KeepsBaseIsEqualTo)),
    Testing::RowName());

} // namespace
} // namespace Orvane::Proc
