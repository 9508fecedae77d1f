#pragma once

#include <string>

namespace Orvane::PhotoCore::SettingsKeys {

// The keys under which the core's value classes write themselves, one group
// per class.

struct Helper
{
    static const std::string UNDO_SET;
    static const std::string FRAME_INDEX;
    static const std::string APPLY_MODE;
    static const std::string MAX_WIDTH;
    static const std::string MAX_HEIGHT;
};

struct Brush
{
    static const std::string INDEX;
    static const std::string SIZE;
    static const std::string SMOOTH;
};

struct Package
{
    static const std::string NAME;
    static const std::string INDEX;
    static const std::string PRESET_NAME;
    static const std::string PRESET_GROUP_INDEX;
    static const std::string DRAWING_TOOL;
    static const std::string EFFECT_INDEX;
    static const std::string BLEND_SOURCE;
};

struct Frame
{
    static const std::string RESOLUTION;
    static const std::string FILE_NAME;
    static const std::string BACKGROUND_FILE_NAME;
    static const std::string BACKGROUND_COLOR;
    static const std::string CUSTOM_PIX_FMT;
    static const std::string CUSTOM_COLOR;
    static const std::string CUSTOM_WIDTH;
    static const std::string CUSTOM_HEIGHT;
    static const std::string CUSTOM_SETTINGS_NAME;
    static const std::string CUSTOM_FILE_NAME;
};

struct State
{
    static const std::string PASS_THROUGH;
    static const std::string EFFECTS;
    static const std::string GENERAL_FRAME;
    static const std::string BACKGROUND;
    static const std::string CUSTOM_FRAME;
};

struct Metadata
{
    static const std::string IMAGE_METADATA;
};

struct Save
{
    static const std::string FILE_NAME;
    static const std::string FILE_EXTENSION;
    static const std::string CODEC_ID;
    static const std::string SAVE_THUMBNAIL;
};

struct Mask
{
    static const std::string LEFT;
    static const std::string RIGHT;
    static const std::string TOP;
    static const std::string BOTTOM;
    static const std::string INFO_EX;
    static const std::string PAINTER;
    static const std::string BLENDER;
};

struct Blender
{
    static const std::string MASK_TYPE;
    static const std::string MASK_COLOR;
    static const std::string MASK_OPACITY;
    static const std::string MASK_RANGE_MIN;
    static const std::string MASK_RANGE_MAX;
    /// "keyBlenderSettingsMaskRHonestAlpha", with the R that stored files hold.
    static const std::string MASK_HONEST_ALPHA;
};

struct Painter
{
    static const std::string DRAWING_TOOL;
    static const std::string CORE_MODE;
    static const std::string BRUSH_OPACITY;
    static const std::string CLONE_OFFSET_X;
    static const std::string CLONE_OFFSET_Y;
    static const std::string SMOOTH_COLOR;
    static const std::string SMOOTH_IS_ERASER;
    static const std::string SMOOTH_BOUNDARY;
    static const std::string PACKAGE_NAME;
    static const std::string PACKAGE_PRESET_NAME;
    static const std::string PACKAGE_PRESET_GROUP_INDEX;
    static const std::string PACKAGE_RESTORE_ALPHA;
    static const std::string PACKAGE_INVERT_FRAMES;
    static const std::string BLEND_SOURCE_MASK_MODE;
    static const std::string BLEND_SOURCE_VALUE;
    static const std::string EFFECT_BRUSH_PACKAGE_NAME;
    static const std::string EFFECT_BRUSH_PRESET_NAME;
    static const std::string EFFECT_BRUSH_PACKAGE_INDEX;
    static const std::string EFFECT_BRUSH_APPLY_LOCAL;
    static const std::string EFFECT_BRUSH_SINGLE_EFFECT;
    static const std::string PACKAGE_BRUSH_INITIAL_SETTINGS;
    static const std::string PACKAGE_BRUSH_DEFAULT_NAME;
    static const std::string PACKAGE_BRUSH_DEFAULT_SETTING;
    static const std::string FACE_CURRENT_INDEX;
    static const std::string FACE_FACES;
    static const std::string EFFECT_BLENDER_SETTINGS;
    static const std::string POINT_RADIUS;
    static const std::string POINT_THRESHOLD;
    static const std::string POINT_IS_ERASER;
    static const std::string POINT_POSITIVE;
    static const std::string POINT_NEGATIVE;
    static const std::string POINT_LAST_SELECTION;
    static const std::string POINT_X;
    static const std::string POINT_Y;
};

} // namespace Orvane::PhotoCore::SettingsKeys
