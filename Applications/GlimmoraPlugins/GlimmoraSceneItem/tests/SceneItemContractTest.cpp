#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/FreeMagnetRotation.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneGraphicsItemT.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneItemFactory.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneItemTexts.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/EllipseInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LineInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Utils/TranslationUtil/TranslationStringReference.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <memory>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

class ContractHandle : public SceneGraphicsItemT<GraphicsProxyWidget>
{
public:
    ContractHandle(ISceneItem* group, QGraphicsItem* parent)
        : GraphicsProxyWidget(parent), SceneGraphicsItemT(group, parent)
    {
    }
};

class ContractPicture : public SceneGraphicsItemT<QGraphicsPixmapItem>
{
public:
    ContractPicture(ISceneItem* group, QGraphicsItem* parent)
        : QGraphicsPixmapItem(parent), SceneGraphicsItemT(group, parent)
    {
    }
};

TEST(SceneItemFactory, FirstCreatorOfATypeWinsAndNullPassesThrough)
{
    // The registry lives for the process: each case uses a shape type of its own.
    int firstCalls = 0;
    int secondCalls = 0;
    ContractPicture made(nullptr, nullptr);
    static const SceneItemFactory::ShapeRegistrator first(PhotoCore::ShapeType::Ellipse,
                                                          [&](const PhotoCore::ShapeInfo&, ISceneItem* parent) {
                                                              ++firstCalls;
                                                              EXPECT_EQ(parent, &made);
                                                              return &made;
                                                          });
    static const SceneItemFactory::ShapeRegistrator second(PhotoCore::ShapeType::Ellipse,
                                                           [&](const PhotoCore::ShapeInfo&, ISceneItem*) {
                                                               ++secondCalls;
                                                               return nullptr;
                                                           });
    static const SceneItemFactory::ShapeRegistrator nothing(
        PhotoCore::ShapeType::Rectangle, [](const PhotoCore::ShapeInfo&, ISceneItem*) { return nullptr; });

    const PhotoCore::ShapeInfo ellipse(PhotoCore::EllipseInfo(PhotoCore::IToolsId::NONE));
    EXPECT_EQ(SceneItemFactory::CreateShape(ellipse, &made), &made);
    EXPECT_EQ(SceneItemFactory::CreateShape(ellipse, &made), &made);
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 0);

    const PhotoCore::ShapeInfo rectangle(PhotoCore::RectangleInfo(PhotoCore::IToolsId::NONE));
    EXPECT_EQ(SceneItemFactory::CreateShape(rectangle, &made), nullptr);
    const PhotoCore::ShapeInfo line(PhotoCore::LineInfo(PhotoCore::IToolsId::NONE));
    EXPECT_EQ(SceneItemFactory::CreateShape(line, &made), nullptr) << "no creator for lines";
}

TEST(SceneGraphicsItemT, CastsNameTheGroupAndTheItemOnly)
{
    QGraphicsScene scene;
    auto* group = new ContractPicture(nullptr, nullptr);
    scene.addItem(group);
    auto* handle = new ContractHandle(group, group);
    const ContractHandle& constHandle = *handle;

    EXPECT_EQ(handle->GetGroupItem(), group);
    EXPECT_EQ(constHandle.GetGroupItem(), group);
    EXPECT_EQ(handle->ToGraphicsItem(), static_cast<IGraphicsItem*>(handle));
    EXPECT_EQ(handle->GetGraphics(), static_cast<QGraphicsItem*>(handle));
    EXPECT_EQ(handle->GetGraphics()->parentItem(), group->GetGraphics());
    EXPECT_EQ(handle->ToShapeItem(), nullptr);
    EXPECT_EQ(constHandle.ToShapeItem(), nullptr);
    EXPECT_EQ(handle->ToShapeGroup(), nullptr);
    EXPECT_EQ(handle->ToPositionable(), nullptr);
    EXPECT_EQ(constHandle.ToAdjustableGeometry(), nullptr);
    EXPECT_EQ(group->ToShapeItem(), nullptr);
    EXPECT_EQ(group->GetGroupItem(), nullptr);
    EXPECT_EQ(dynamic_cast<QGraphicsPixmapItem*>(group->GetGraphics()), group);

    EXPECT_FALSE(handle->flags() & QGraphicsItem::ItemUsesExtendedStyleOption);
    GraphicsProxyWidget plain;
    EXPECT_FALSE(plain.flags() & QGraphicsItem::ItemUsesExtendedStyleOption);
}

TEST(SceneItemShared, BusIdsAreTheirOwnNames)
{
    using Ids = GlimmoraShapes::IObjectsConnectorID;
    const std::pair<const QString*, const char*> rows[] = {
        {&Ids::SHAPE_CHANGE_CURRENT_ITEM, "SHAPE_CHANGE_CURRENT_ITEM"},
        {&Ids::SHAPE_ITEM_CHANGE_Z_ORDER, "SHAPE_ITEM_CHANGE_Z_ORDER"},
        {&Ids::SHAPE_ITEM_SELECTED, "SHAPE_ITEM_SELECTED"},
        {&Ids::SHAPE_ITEM_STATE_CHANGED, "SHAPE_ITEM_STATE_CHANGED"},
        {&Ids::SHAPE_ITEM_STATE_PREVIEW, "SHAPE_ITEM_STATE_PREVIEW"},
        {&Ids::SHAPE_ITEM_STATE_PREVIEW_START, "SHAPE_ITEM_STATE_PREVIEW_START"},
        {&Ids::SHAPE_REQUEST_SETTINGS, "SHAPE_REQUEST_SETTINGS"},
    };
    for (const auto& [id, text] : rows)
        EXPECT_EQ(*id, QString(text));
}

TEST(SceneItemShared, StackingMenuAndSharedConstants)
{
    std::vector<std::vector<std::string>> layout;
    for (const auto& group : SceneItemTexts::StackingMenu()) {
        layout.emplace_back();
        for (const TranslationStringReference* text : group)
            layout.back().push_back(text->GetUntranslated());
    }
    const std::vector<std::vector<std::string>> expected{
        {"Move Forward", "Move to Front", "Move Backward", "Move to Back"}, {"Split"}};
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(SceneItemTexts::MenuText("Reset size").GetUntranslated(), "Reset size");

    EXPECT_EQ(SceneItemTexts::GreyRegionColor(), QColor(0, 0, 0, 128));
    EXPECT_EQ(SceneItemTexts::DarkPathColor(), QColor(Qt::black));
    EXPECT_EQ(SceneItemTexts::LightPathColor(), QColor(Qt::white));
    EXPECT_TRUE(FreeMagnetRotation::Instance().IsMagnetic());
    EXPECT_DOUBLE_EQ(FreeMagnetRotation::Instance().GetMagnetWidth(), 4.5);
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
