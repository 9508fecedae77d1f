#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QColor>

#include <string_view>
#include <vector>

namespace Orvane {
class TranslationStringReference;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The shape group's menu texts and the colours the overlays share, all made
/// when the library loads.
class GLIMMORASCENEITEM_EXPORT SceneItemTexts
{
public:
    using MenuGroups = std::vector<std::vector<const TranslationStringReference*>>;

    /// One of "Move Backward", "Move Forward", "Move to Back", "Move to Front",
    /// "Reset size", "Split"; std::out_of_range for any other.
    static const TranslationStringReference& MenuText(std::string_view source);
    /// The stacking entries, then "Split", in the order the menu shows them.
    static const MenuGroups& StackingMenu();

    static const QColor& GreyRegionColor();
    static const QColor& DarkPathColor();
    static const QColor& LightPathColor();
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
