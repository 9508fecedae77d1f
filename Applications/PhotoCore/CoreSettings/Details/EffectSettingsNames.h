#pragma once

#include <string>

namespace Orvane::PhotoCore::EffectSettingsNames {

/// The class ids of the core's own parameter classes.
struct ClassIds
{
    static const std::string TILE_STUB;
    static const std::string CUT_STUB;
    static const std::string FACE_PACKAGE;
};

// The keys that only one effect-settings wrapper writes, one group per
// wrapper in alphabetical order.

struct AutoGlareRemove
{
    static const std::string FACE;
};

struct BlurBokeh
{
    static const std::string BOKEH;
};

struct ColorspaceConverter
{
    static const std::string HAS_ALPHA;
    static const std::string R;
    static const std::string G;
    static const std::string B;
    static const std::string FORMATS;
    static const std::string FORMAT;
};

struct EffectsPackageWithBrush
{
    static const std::string BACKGROUND_EFFECTS;
    static const std::string FOREGROUND_EFFECTS;
    static const std::string OPTIMIZATION;
    static const std::string USE_EXTERNAL_MASK;
    static const std::string MASK;
    static const std::string BLENDING_STRENGTH;
    static const std::string SWAP_FRAMES_IF_MASK;
    static const std::string BACKGROUND_INDEX;
};

struct Empty
{
    static const std::string VALUE;
};

struct EyeExtending
{
    static const std::string EYES;
};

struct FacePackage
{
    static const std::string FACE_EFFECTS;
    static const std::string FACE;
    static const std::string CURRENT_INDEX;
};

struct FaceThinning
{
    static const std::string FACE_OUTLINE;
};

struct Gradient
{
    static const std::string GRADIENTS;
    static const std::string COLOR;
    static const std::string KEY;
};

struct Resize
{
    static const std::string FRAME_SIZE_MAX_WIDTH;
    static const std::string FRAME_SIZE_MAX_HEIGHT;
    static const std::string CROP_TOP;
    static const std::string CROP_BOTTOM;
    static const std::string CROP_LEFT;
    static const std::string CROP_RIGHT;
    static const std::string RESOLUTION;
    static const std::string ODD_WIDTH_ALLOWED;
    static const std::string ODD_HEIGHT_ALLOWED;
    // The wrapper exports these five: "frameSize", "scaleFactor",
    // "resizeMode", "resizeMethod" and "UOM".
    static const std::string FRAME_SIZE_MODE;
    static const std::string SCALE_FACTOR;
    static const std::string MODE;
    static const std::string METHOD;
    static const std::string UOM;
};

struct Sketch
{
    static const std::string NOISE;
    static const std::string MOTION;
    static const std::string CHARCOAL;
};

struct Texture
{
    static const std::string TEXTURE;
    static const std::string TEXTURE_FOLDER;
};

struct Tile
{
    static const std::string PRE;
    static const std::string POST;
    static const std::string WIDTH;
    static const std::string HEIGHT;
};

struct TiltShift
{
    static const std::string BLUR;
    static const std::string SHARPEN;
};

struct Transpose
{
    static const std::string ANGLE;
};

struct Vignette
{
    static const std::string COLOR;
};

} // namespace Orvane::PhotoCore::EffectSettingsNames
