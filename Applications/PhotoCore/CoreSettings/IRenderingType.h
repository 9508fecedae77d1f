#pragma once

#include "Applications/PhotoCore/CoreSettings/PositionType.h"
#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectTranspose.h"

namespace Orvane::PhotoCore {

/// The geometry of a shape's rendering type: how its own sizes follow a quarter
/// turn, a resize and a crop of the image. The shape moves its position itself;
/// a rendering type changes its sizes, and on a resize may set the angle of the
/// position it is given. The helpers below do the arithmetic that the kinds
/// share.
class GLIMMORAPHOTOCORE_EXPORT IRenderingType
{
public:
    /// `frame` is the image before the turn.
    virtual void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) = 0;
    virtual void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, PositionType& position) = 0;
    /// `frame` is the image before the crop, `roi` the part that is kept.
    virtual void Crop(const Conf::FrameInfo& frame, const ROI& roi) = 0;
    virtual ~IRenderingType();

protected:
    IRenderingType() = default;
    IRenderingType(const IRenderingType&) = default;
    IRenderingType& operator=(const IRenderingType&) = default;

    /// Re-bases a width and a height, fractions of the frame, on the kept
    /// rectangle. A rectangle without width or height leaves both as they are.
    static void CropImpl(const Conf::FrameInfo& frame, const ROI& roi, double& width, double& height);
    /// Height / width of the frame for a quarter or three-quarter turn (the
    /// factor that keeps a size in pixels across it), -1 for no turn or a half.
    static double GetTransposeAspect(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose);
    /// Keeps a rotated box's proportions when the image is stretched from the
    /// old size to the new: the width and height (fractions of the frame) are
    /// re-based along the box's longer stretched side, the position's angle
    /// becomes the one that side has on the stretched image, and `size` (a
    /// stroke thickness or font size in pixels) grows with the other side,
    /// rounded half away from zero and never below 1.
    static void ResizeImpl(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame, double& width,
                           double& height, PositionType& position, unsigned int& size);
};

} // namespace Orvane::PhotoCore
