#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <optional>
#include <string>

namespace Orvane::PhotoCore::SerializeNames {

/// The names of the editor's tools as saved files hold them (IToolsId gives
/// the number of each). ADJUST, COPYPASTE, TEXT and TRANSFORM_CROP are the
/// words the statistics names are built from, so they always equal them.
struct GLIMMORAPHOTOCORE_EXPORT ToolsName
{
    static const std::string NONE;
    static const std::string ADJUST;
    static const std::string AUTO_RESTORER;
    static const std::string EFFECTS;
    static const std::string COPYPASTE;
    static const std::string OBJECT_ERASE;
    static const std::string BACKGROUND_ERASE;
    static const std::string TEXT;
    static const std::string SCIENCE;
    static const std::string RETOUCH;
    /// "TRANSFORMCROP", without the underscore of the constant's name.
    static const std::string TRANSFORM_CROP;
    static const std::string STUB;
};

struct GLIMMORAPHOTOCORE_EXPORT Common
{
    /// "Info": the child node that holds the payload of an undo step.
    static const std::string INFO;
};

/// The shape number of a border shape name written under "BorderShape"
/// ("Border2D" 0 ... "RectDoubleCrossed" 8); names match whole and by case.
GLIMMORAPHOTOCORE_EXPORT std::optional<int> GetBorderShape(const std::string& name);
/// The name written for a border shape number, or null for a number that names
/// no shape.
GLIMMORAPHOTOCORE_EXPORT const std::string* GetBorderShapeName(int shape);

} // namespace Orvane::PhotoCore::SerializeNames
