#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BalloonInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BorderInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/GroupInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/MarkerInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapedArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"
#include "TestSupport/Basics/RowName.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::LoadShape;
using Testing::StoreShape;

namespace {

struct RegistryRow
{
    const char* name;
    ShapeType type;
    std::string classId;
    /// The typed class's own cast, which must answer the shape itself.
    std::function<const ShapeInfoBase&(const ShapeInfoBase&)> ownCast;
    /// Moves the new shape off its defaults, so that a round trip shows the
    /// kind's own keys.
    std::function<void(ShapeInfoBase&)> change;
};

class ShapeRegistry : public testing::TestWithParam<RegistryRow>
{};

TEST_P(ShapeRegistry, LooksTheRowUpByClassIdAndByType)
{
    const ShapeInfoBase::CreatorItem& byId = ShapeInfoBase::GetCreatorItem(GetParam().classId);
    EXPECT_EQ(&ShapeInfoBase::GetCreatorItem(GetParam().type), &byId);
    EXPECT_EQ(byId.shapeType, GetParam().type);
    EXPECT_EQ(byId.classId, GetParam().classId);
}

TEST_P(ShapeRegistry, CreatesADefaultShapeOfTheRowForTheTool)
{
    const boost::intrusive_ptr<ShapeInfoBase> shape =
        ShapeInfoBase::GetCreatorItem(GetParam().classId).creator(IToolsId::TEXT);
    EXPECT_EQ(shape->GetRefCount(), 1u);
    EXPECT_EQ(shape->GetShapeType(), GetParam().type);
    EXPECT_EQ(shape->GetClassId(), GetParam().classId);
    EXPECT_EQ(shape->toolId, IToolsId::TEXT);
    EXPECT_EQ(shape->GetCurrentToolID(), IToolsId::NONE);
    EXPECT_EQ(shape->position, PositionType());
    EXPECT_EQ(&GetParam().ownCast(*shape), shape.get());
}

TEST_P(ShapeRegistry, AShapeWrittenAndReadBackByClassIdComparesEqual)
{
    const ShapeInfoBase::Creator& create = ShapeInfoBase::GetCreatorItem(GetParam().type).creator;
    ShapeInfo unchanged(*create(IToolsId::COPYPASTE));
    unchanged->position = PositionType(0.25, 0.75);
    unchanged->presetId = "preset";
    unchanged->SetCurrentTool(IToolsId::ADJUST);
    ShapeInfo written(unchanged.GetImpl());
    GetParam().change(written.GetImpl());

    const Core::Property tree = StoreShape(written);
    EXPECT_EQ(tree["Shape"]["name"].GetString(), GetParam().classId);
    const ShapeInfo read = LoadShape(tree);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetShapeType(), GetParam().type);
    EXPECT_EQ(typeid(read.GetImpl()), typeid(written.GetImpl()));
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read->toolId, IToolsId::COPYPASTE);
    EXPECT_EQ(read->GetCurrentToolID(), IToolsId::ADJUST);
    // The kind's own keys took part.
    EXPECT_FALSE(read == unchanged);
}

TEST_P(ShapeRegistry, ACastToAnotherKindThrowsTheBadCast)
{
    const ShapeInfo shape(*ShapeInfoBase::GetCreatorItem(GetParam().type).creator(IToolsId::NONE));
    const bool isText = GetParam().type == ShapeType::Text;
    try {
        if (isText)
            (void)shape.GetImpl().ToArrowInfo();
        else
            (void)shape.GetImpl().ToTextInfo();
        ADD_FAILURE() << "no exception";
    } catch (const PhotoCoreShapeInfoBadCast& e) {
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
        EXPECT_NE(boost::get_error_info<boost::throw_function>(e), nullptr);
    }
}

TEST_P(ShapeRegistry, AnAssignmentFromAnotherKindThrowsStdBadCast)
{
    const boost::intrusive_ptr<ShapeInfoBase> target =
        ShapeInfoBase::GetCreatorItem(GetParam().type).creator(IToolsId::NONE);
    const boost::intrusive_ptr<ShapeInfoBase> other =
        (GetParam().type == ShapeType::Line ? ArrowInfo::Create : LineInfo::Create)(IToolsId::NONE);
    EXPECT_THROW(*target = *other, std::bad_cast);
}

/// Both forms of one kind's cast, called for their effect.
struct CastPair
{
    ShapeType kind;
    std::function<void(ShapeInfoBase&)> mutableCast;
    std::function<void(const ShapeInfoBase&)> constCast;
};

#define PHOTOCORE_TEST_CASTS(Kind)                                                                                     \
    CastPair                                                                                                           \
    {                                                                                                                  \
        ShapeType::Kind, [](ShapeInfoBase& s) { (void)s.To##Kind##Info(); },                                           \
            [](const ShapeInfoBase& s) { (void)s.To##Kind##Info(); }                                                   \
    }

const std::vector<CastPair>& AllCasts()
{
    static const std::vector<CastPair> casts{
        PHOTOCORE_TEST_CASTS(Arrow),       PHOTOCORE_TEST_CASTS(Balloon), PHOTOCORE_TEST_CASTS(Border),
        PHOTOCORE_TEST_CASTS(Collage),     PHOTOCORE_TEST_CASTS(Ellipse), PHOTOCORE_TEST_CASTS(Foreground),
        PHOTOCORE_TEST_CASTS(Group),       PHOTOCORE_TEST_CASTS(Lasso),   PHOTOCORE_TEST_CASTS(Line),
        PHOTOCORE_TEST_CASTS(Marker),      PHOTOCORE_TEST_CASTS(Pixmap),  PHOTOCORE_TEST_CASTS(Rectangle),
        PHOTOCORE_TEST_CASTS(ShapedArrow), PHOTOCORE_TEST_CASTS(Text),    PHOTOCORE_TEST_CASTS(TranscalableImage)};
    return casts;
}

#undef PHOTOCORE_TEST_CASTS

// A kind that answered another kind's pair would hand out a record of the wrong
// class: each of the fourteen others must refuse, in both forms.
TEST_P(ShapeRegistry, AnswersItsOwnCastAndRefusesTheOtherFourteen)
{
    const boost::intrusive_ptr<ShapeInfoBase> shape =
        ShapeInfoBase::GetCreatorItem(GetParam().type).creator(IToolsId::NONE);
    const ShapeInfoBase& constShape = *shape;
    ASSERT_EQ(AllCasts().size(), 15u);
    for (const CastPair& cast : AllCasts()) {
        const uint32_t kind = static_cast<uint32_t>(cast.kind);
        if (cast.kind == GetParam().type) {
            EXPECT_NO_THROW(cast.mutableCast(*shape)) << kind;
            EXPECT_NO_THROW(cast.constCast(constShape)) << kind;
        } else {
            EXPECT_THROW(cast.mutableCast(*shape), PhotoCoreShapeInfoBadCast) << kind;
            EXPECT_THROW(cast.constCast(constShape), PhotoCoreShapeInfoBadCast) << kind;
        }
    }
}

template <class Info>
std::function<const ShapeInfoBase&(const ShapeInfoBase&)> Cast(const Info& (ShapeInfoBase::*cast)() const)
{
    return [cast](const ShapeInfoBase& shape) -> const ShapeInfoBase& { return (shape.*cast)(); };
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, ShapeRegistry,
    testing::Values(
        RegistryRow{"Arrow", ShapeType::Arrow, "ArrowInfo", Cast(&ShapeInfoBase::ToArrowInfo),
                    [](ShapeInfoBase& s) {
                        s.ToArrowInfo().renderingSettings.ArrowTypeTail = 3;
                        s.ToArrowInfo().renderingSettings.Length = 0.4;
                    }},
        RegistryRow{"Balloon", ShapeType::Balloon, "BalloonInfo", Cast(&ShapeInfoBase::ToBalloonInfo),
                    [](ShapeInfoBase& s) {
                        s.ToBalloonInfo().renderingSettings.Width = 0.3;
                        s.ToBalloonInfo().renderingSettings.AdjustSizeByText = true;
                    }},
        RegistryRow{"Border", ShapeType::Border, "BorderInfo", Cast(&ShapeInfoBase::ToBorderInfo),
                    [](ShapeInfoBase& s) {
                        s.ToBorderInfo().renderingSettings.BorderShape = 5;
                        s.ToBorderInfo().renderingSettings.WidthExtra = 0.125;
                    }},
        RegistryRow{"Collage", ShapeType::Collage, "CollageInfo", Cast(&ShapeInfoBase::ToCollageInfo),
                    [](ShapeInfoBase& s) {
                        s.ToCollageInfo().renderingSettings.Grid.Rows = 2;
                        s.ToCollageInfo().renderingSettings.Grid.Cells = {{1, -2}, {}};
                    }},
        RegistryRow{"Ellipse", ShapeType::Ellipse, "EllipseInfo", Cast(&ShapeInfoBase::ToEllipseInfo),
                    [](ShapeInfoBase& s) {
                        s.ToEllipseInfo().renderingSettings.Thickness = 4;
                        s.ToEllipseInfo().renderingSettings.Height = 0.5;
                    }},
        RegistryRow{"Foreground", ShapeType::Foreground, "ForegroundInfo", Cast(&ShapeInfoBase::ToForegroundInfo),
                    [](ShapeInfoBase& s) {
                        s.ToForegroundInfo().renderingSettings.Morph = 7;
                        s.ToForegroundInfo().renderingSettings.InUse = true;
                    }},
        RegistryRow{"Group", ShapeType::Group, "GroupInfo", Cast(&ShapeInfoBase::ToGroupInfo),
                    [](ShapeInfoBase& s) {
                        s.ToGroupInfo().renderingSettings.Items.emplace_back(TextInfo(IToolsId::TEXT));
                        s.ToGroupInfo().renderingSettings.Items.emplace_back(ArrowInfo(IToolsId::TEXT));
                    }},
        RegistryRow{"Lasso", ShapeType::Lasso, "LassoInfo", Cast(&ShapeInfoBase::ToLassoInfo),
                    [](ShapeInfoBase& s) {
                        LassoInfoDetails::Lasso lasso;
                        lasso.Points = {{1, 2, true}, {-3, 4, false}};
                        s.ToLassoInfo().renderingSettings.LassoItems.push_back(lasso);
                        s.ToLassoInfo().renderingSettings.ActiveLasso = 0;
                    }},
        RegistryRow{"Line", ShapeType::Line, "LineInfo", Cast(&ShapeInfoBase::ToLineInfo),
                    [](ShapeInfoBase& s) {
                        s.ToLineInfo().renderingSettings.Style = LineInfoBaseDetails::RenderingTypeLineBase::DotLine;
                    }},
        RegistryRow{"Marker", ShapeType::Marker, "MarkerInfo", Cast(&ShapeInfoBase::ToMarkerInfo),
                    [](ShapeInfoBase& s) { s.ToMarkerInfo().renderingSettings.Width = 0.75; }},
        RegistryRow{"Pixmap", ShapeType::Pixmap, "PixmapInfo", Cast(&ShapeInfoBase::ToPixmapInfo),
                    [](ShapeInfoBase& s) {
                        s.ToPixmapInfo().renderingSettings.Opacity = 17;
                        s.ToPixmapInfo().renderingSettings.ShadowOffsetX = -3;
                    }},
        RegistryRow{"Rectangle", ShapeType::Rectangle, "RectangleInfo", Cast(&ShapeInfoBase::ToRectangleInfo),
                    [](ShapeInfoBase& s) { s.ToRectangleInfo().renderingSettings.Radius = 0.05; }},
        RegistryRow{"ShapedArrow", ShapeType::ShapedArrow, "ShapedArrow", Cast(&ShapeInfoBase::ToShapedArrowInfo),
                    [](ShapeInfoBase& s) { s.ToShapedArrowInfo().renderingSettings.ArrowShape = 6; }},
        RegistryRow{"Text", ShapeType::Text, "TextInfo", Cast(&ShapeInfoBase::ToTextInfo),
                    [](ShapeInfoBase& s) {
                        s.ToTextInfo().renderingSettings.Text = "Caption";
                        s.ToTextInfo().renderingSettings.OutlineDashPattern = {2.0, 0.5};
                    }},
        RegistryRow{"TranscalableImage", ShapeType::TranscalableImage, "TranscalableImageInfo",
                    Cast(&ShapeInfoBase::ToTranscalableImageInfo),
                    [](ShapeInfoBase& s) {
                        // An unset centre equals nothing, so the round trip sets one.
                        s.ToTranscalableImageInfo().renderingSettings.ImageCenterPoint = {0.5, 0.25};
                        s.ToTranscalableImageInfo().renderingSettings.ImageIndex = 3;
                    }}),
    Testing::RowName());

TEST(ShapeRegistry, ListsTheFifteenClassIdsInTheirFixedOrder)
{
    const std::vector<std::string> expected{
        "ArrowInfo",      "BalloonInfo",   "BorderInfo",  "CollageInfo", "EllipseInfo",
        "ForegroundInfo", "GroupInfo",     "LassoInfo",   "LineInfo",    "MarkerInfo",
        "PixmapInfo",     "RectangleInfo", "ShapedArrow", "TextInfo",    "TranscalableImageInfo"};
    EXPECT_EQ(ShapeInfo::GetSerializableClassIdList(), expected);
    EXPECT_EQ(ShapeInfo::GetSerializableClassIdList(), expected);
}

TEST(ShapeRegistry, AMaskOfSeveralKindsOrOfNoneOrBeyondTheKindsFindsNoRow)
{
    for (const uint32_t type : {0x7FFFu, 0u, 0x8000u, 0x3u})
        EXPECT_THROW(ShapeInfoBase::GetCreatorItem(static_cast<ShapeType>(type)), PhotoCoreException) << type;
}

TEST(ShapeRegistry, AClassIdMatchesOnlyWholeAndByCase)
{
    for (const std::string classId : {"arrowinfo", "ArrowInfo ", "ShapedArrowInfo", ""}) {
        try {
            (void)ShapeInfoBase::GetCreatorItem(classId);
            ADD_FAILURE() << "found a row for '" << classId << "'";
        } catch (const PhotoCoreException& e) {
            ASSERT_NE(boost::get_error_info<TagDescription>(e), nullptr);
            EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Unknown Shape Info type (" + classId + ")!");
        }
    }
}

} // namespace
