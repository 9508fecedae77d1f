#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneItemTexts.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/TextGroup.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {

const TextGroup ShapeGroupMenuTexts("Orvane::Glimmora::GlimmoraSceneItem::ShapeGroupBase",
                                    {"Move Backward", "Move Forward", "Move to Back", "Move to Front", "Reset size",
                                     "Split"});

const SceneItemTexts::MenuGroups ShapeGroupStackingMenu{
    {&ShapeGroupMenuTexts("Move Forward"), &ShapeGroupMenuTexts("Move to Front"), &ShapeGroupMenuTexts("Move Backward"),
     &ShapeGroupMenuTexts("Move to Back")},
    {&ShapeGroupMenuTexts("Split")}};

const QColor GreyRegion(0, 0, 0, 128);
const QColor DarkPath(QStringLiteral("#000000"));
const QColor LightPath(QStringLiteral("#FFFFFF"));

} // namespace

const TranslationStringReference& SceneItemTexts::MenuText(std::string_view source)
{
    return ShapeGroupMenuTexts(source);
}

const SceneItemTexts::MenuGroups& SceneItemTexts::StackingMenu()
{
    return ShapeGroupStackingMenu;
}

const QColor& SceneItemTexts::GreyRegionColor()
{
    return GreyRegion;
}

const QColor& SceneItemTexts::DarkPathColor()
{
    return DarkPath;
}

const QColor& SceneItemTexts::LightPathColor()
{
    return LightPath;
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
