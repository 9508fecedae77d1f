#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore::SerializeNames {

/// The keys under which the tool id, the shapes and their placement and
/// rendering are written, grouped by the classes that write them.
struct Keys
{
    // The tool id.
    static const std::string TOOL_NAME;
    static const std::string PRESERVE_TOOL_ID;
    // Common fields of every shape.
    static const std::string INDEX;
    static const std::string VISIBLE;
    static const std::string SAVED;
    static const std::string PRESET_ID;
    static const std::string Z_VALUE;
    static const std::string CHANGE_TYPE;
    static const std::string INFO_TYPE_BASE_TOOL_NAME;
    // Placement.
    static const std::string POSITION_X;
    static const std::string POSITION_Y;
    static const std::string ROTATION_ANGLE;
    static const std::string POSITION_DEFAULT;
    // Rendering base.
    static const std::string COLOR;
    static const std::string OUTLINE_COLOR;
    static const std::string PROJECTION;
    static const std::string PROJECTION_FACTOR;
    static const std::string SCALE;
    static const std::string SHEAR;
    // The components of scale, shear and projection: the pair's key + "X", + "Y".
    static const std::string SUFFIX_X;
    static const std::string SUFFIX_Y;
    // Sizes.
    static const std::string HEIGHT;
    static const std::string WIDTH;
    // Text value.
    static const std::string VALUE;
    // Outlines.
    static const std::string THICKNESS;
    static const std::string OUTLINE_THICKNESS;
    static const std::string STYLE;
    // Lines and arrows.
    static const std::string LENGTH;
    static const std::string ARROW_TYPE_HEAD;
    static const std::string ARROW_TYPE_TAIL;
    static const std::string ARROW_SHAPE;
    // Rounded shapes.
    static const std::string RADIUS;
    // Text.
    static const std::string BACKGROUND_COLOR;
    static const std::string BORDER_COLOR;
    static const std::string BORDER_SIZE;
    static const std::string DEFORMATION;
    static const std::string DEFORMATION_STRENGTH;
    static const std::string DIRECTION;
    static const std::string FONT;
    static const std::string FONT_EFFECTS;
    static const std::string FONT_SIZE;
    static const std::string OUTLINE_DASH_PATTERN;
    static const std::string OUTLINE_SIZE;
    static const std::string OUTLINE_STYLE;
    static const std::string TEXT;
    static const std::string TEXT_ALIGNMENT;
    // Written by older versions only: read, never written.
    static const std::string TEXT_COLOR;
    static const std::string BORDER_OPACITY;
    static const std::string BACKGROUND_OPACITY;
    // Balloons.
    static const std::string ADJUST_SIZE_BY_TEXT;
    // Pixmaps.
    static const std::string OPACITY;
    static const std::string ROUNDING_RADIUS;
    static const std::string ROUNDING_ENABLED;
    static const std::string SHADOW;
    static const std::string SHADOW_COLOR;
    static const std::string SHADOW_INTENSITY;
    static const std::string SHADOW_OFFSET_X;
    static const std::string SHADOW_OFFSET_Y;
    // Foreground.
    static const std::string SMOOTH;
    static const std::string MORPH;
    static const std::string ADAPT;
    static const std::string IN_USE;
    // Lassos.
    static const std::string LASSO_IS_MINUS;
    static const std::string ACTIVE_LASSO;
    static const std::string ACTIVE_POINT;
    static const std::string POINTS;
    static const std::string LASSO_ITEMS;
    static const std::string IS_BUTTON;
    // Groups, and the shapes a custom frame hid.
    static const std::string ITEMS;
    static const std::string ITEM;
    // Borders.
    static const std::string BORDER_SHAPE;
    static const std::string WIDTH_EXTRA;
    // Collages.
    static const std::string CELLS;
    static const std::string CELL_WIDTH;
    static const std::string COLS;
    static const std::string ROWS;
    static const std::string COLLAGE_SHAPE;
    // Transcalable images.
    static const std::string IMAGE_CENTER_POINT;
    static const std::string IMAGE_INDEX;
    static const std::string IMAGE_SCALE;
    // The coordinates inside "ImageCenterPoint".
    static const std::string POINT_X;
    static const std::string POINT_Y;
};

/// The border shapes by the name written under "BorderShape" and their
/// numbers, searched in this order.
extern const std::vector<std::pair<std::string, int>> BorderShapeNames;

} // namespace Orvane::PhotoCore::SerializeNames
