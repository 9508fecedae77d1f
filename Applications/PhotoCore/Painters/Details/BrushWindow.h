#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsEffectPad.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Painters::Details {

/// The part of an image that a brush-sized window centred on a point covers,
/// and the margins that make the clipped part a whole brush window again, so
/// that an effect sees the same input size at the edges as inside.
/// @code
/// const BrushWindow window = BrushWindow::Place(x, y, 300, 300, 200, 200);
/// auto part = window.Cut(factories, image, Proc::SettingsEffectPad::MODE_REPLICATE); // 300 x 300
/// Proc::CopyDataVideo(window.Uncut(process(part)), result, window.left, window.top);
/// @endcode
struct GLIMMORAPHOTOCORE_EXPORT BrushWindow
{
    /// The w x h window whose top left is (x - w / 2, y - h / 2), clipped to
    /// a W x H image.
    static BrushWindow Place(int64_t x, int64_t y, int64_t w, int64_t h, int64_t W, int64_t H);

    /// The window misses the image (or only touches it from outside).
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool IsPadded() const { return margins.left || margins.right || margins.top || margins.bottom; }

    /// A copy of the clipped window of the frame, grown by the margins with
    /// the pad effect of the mode (and colour), run through the factories.
    boost::intrusive_ptr<Proc::IDataVideo> Cut(const Proc::ICoreFactories* factories,
                                               const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                               Proc::SettingsEffectPad::Mode mode,
                                               const Proc::Color& color = Proc::Color::Black()) const;
    /// The clipped part of a window that Cut made.
    boost::intrusive_ptr<Proc::IDataVideo> Uncut(const boost::intrusive_ptr<Proc::IDataVideo>& window) const;

    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
    /// Pixels added on each side: left, right, top, bottom.
    Proc::CropInfo margins;
};

} // namespace Orvane::PhotoCore::Painters::Details
