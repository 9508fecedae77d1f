#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Resizes frames: to a custom frame, by a scale factor, or not at all. The
/// editor's wrapper stores the crop, largest-frame, odd-size and method values
/// directly, so they are public.
class PROCFRAMEWORK_EXPORT SettingsResizer : public SettingsImpl<SettingsResizer>
{
public:
    inline static const std::string CLASS_ID{"RESIZER"};

    /// Where the target size comes from.
    enum SizeModes : int32_t
    {
        SIZE_MODE_ORIGINAL = 0, ///< the frame keeps its size
        SIZE_MODE_SCALE = 3, ///< the size times the scale factor
        SIZE_MODE_CUSTOM = 4, ///< the custom frame, by the custom mode
    };

    /// How the custom frame is reached. A dimension of the custom frame given
    /// as 0xFFFFFFFF (-1) is free: where a mode allows it, it follows the
    /// other so that the picture keeps its proportions.
    enum CustomModes : int32_t
    {
        CUSTOM_MODE_SIZE = 0, ///< exactly the custom width and height; the frame keeps its pixel aspect
        CUSTOM_MODE_EXACT = 1, ///< exactly the custom width and height, with the custom pixel aspect
        /// The largest size of the frame's proportions inside the custom
        /// frame; a free dimension follows the other. A dimension that comes
        /// out as the custom one is taken as given, odd or not.
        CUSTOM_MODE_FIT = 2,
        /// Exactly the custom width and height: the picture fitted inside as
        /// with CUSTOM_MODE_FIT, centred, the rest filled with the pad colour
        /// (with a free dimension there is nothing to pad: CUSTOM_MODE_FIT).
        CUSTOM_MODE_PAD = 3,
        CUSTOM_MODE_STRETCH = 4, ///< exactly the custom width and height, the picture's proportions given up
        /// Exactly the custom width and height when both are given; a free
        /// dimension follows the other. Given sides are taken as given, odd or
        /// not.
        CUSTOM_MODE_SIDES = 5,
    };

    /// Interpolation.
    enum ResizeMethods : int32_t
    {
        /// For reducing: each target pixel the mean of the source pixels it
        /// covers, so that no detail aliases; a frame that grows is bilinear.
        RESIZE_METHOD_REDUCE = 0,
        RESIZE_METHOD_AREA = 1, ///< pixel-area averaging (downscaling)
        RESIZE_METHOD_BILINEAR = 2,
        RESIZE_METHOD_BICUBIC = 3,
        RESIZE_METHOD_NEAREST = 4, ///< nearest neighbour (blocks stay blocks)
        RESIZE_METHOD_LANCZOS = 5,
        /// For enlarging: bicubic, smooth over the new pixels; a frame that
        /// shrinks is averaged as with RESIZE_METHOD_REDUCE.
        RESIZE_METHOD_ENLARGE = 6,
    };

    /// Original size, bilinear, scale factor 1, nothing cropped, no size limit,
    /// odd sizes not allowed, opaque black padding, the framework's default
    /// implementation (empty name).
    SettingsResizer();
    SettingsResizer(const SettingsResizer&);
    SettingsResizer& operator=(const SettingsResizer&);
    ~SettingsResizer() override;

    bool operator==(const SettingsResizer& other) const;

    /// The implementation that resizes; empty for the framework's default.
    const std::string& GetImplName() const { return m_implName; }
    void SetImplName(const std::string& name) { m_implName = name; }
    SizeModes GetSizeMode() const { return m_sizeMode; }
    void SetSizeMode(SizeModes mode) { m_sizeMode = mode; }
    CustomModes GetCustomMode() const { return m_customMode; }
    /// Stores the custom mode and frame and switches to SIZE_MODE_CUSTOM.
    void SetCustomMode(CustomModes mode, const Conf::FrameInfo& frame);
    const Conf::FrameInfo& GetFrameInfo() const { return m_frameInfo; }
    double GetScaleFactor() const { return m_scaleFactor; }
    /// Stores the scale factor and switches to SIZE_MODE_SCALE.
    void SetCustomScale(double factor);
    /// The colour around the picture in CUSTOM_MODE_PAD (alpha 255 opaque;
    /// formats without alpha take only red, green and blue).
    void SetPadColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255);
    const Color& GetPadColor() const { return m_padColor; }

    /// Pixels cut from each edge before resizing.
    uint32_t cropLeft = 0;
    uint32_t cropRight = 0;
    uint32_t cropTop = 0;
    uint32_t cropBottom = 0;
    /// Largest result size; 0 means no limit.
    uint32_t frameSizeMaxWidth = 0;
    uint32_t frameSizeMaxHeight = 0;
    /// Whether the result may have an odd width or height (otherwise rounded
    /// down to even).
    bool oddWidthAllowed = false;
    bool oddHeightAllowed = false;
    ResizeMethods resizeMethod = RESIZE_METHOD_BILINEAR;

private:
    std::string m_implName;
    SizeModes m_sizeMode = SIZE_MODE_ORIGINAL;
    CustomModes m_customMode = CUSTOM_MODE_SIZE;
    Conf::FrameInfo m_frameInfo;
    double m_scaleFactor = 1.0;
    Color m_padColor = Color::Black();
};

} // namespace Orvane::Proc
