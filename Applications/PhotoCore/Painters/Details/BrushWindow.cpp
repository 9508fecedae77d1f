#include "Applications/PhotoCore/Painters/Details/BrushWindow.h"

#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>

namespace Orvane::PhotoCore::Painters::Details {

BrushWindow BrushWindow::Place(int64_t x, int64_t y, int64_t w, int64_t h, int64_t W, int64_t H)
{
    BrushWindow window;
    const int64_t x0 = x - w / 2;
    const int64_t y0 = y - h / 2;
    window.left = std::max<int64_t>(x0, 0);
    window.top = std::max<int64_t>(y0, 0);
    // A brush larger than the image ends at the image's far edge.
    window.width = std::min(x0 + w, W) - window.left;
    window.height = std::min(y0 + h, H) - window.top;
    if (window.IsEmpty())
        return window;
    window.margins =
        Proc::CropInfo(static_cast<uint32_t>(window.left - x0), static_cast<uint32_t>(std::max<int64_t>(0, x0 + w - W)),
                       static_cast<uint32_t>(window.top - y0), static_cast<uint32_t>(std::max<int64_t>(0, y0 + h - H)));
    return window;
}

boost::intrusive_ptr<Proc::IDataVideo> BrushWindow::Cut(const Proc::ICoreFactories* factories,
                                                        const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                        Proc::SettingsEffectPad::Mode mode,
                                                        const Proc::Color& color) const
{
    boost::intrusive_ptr<Proc::IDataVideo> part = frame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    part->Crop(uint32_t(left), uint32_t(top), uint32_t(width), uint32_t(height));
    // The effects may work in place; the frame it was cut from stays.
    part = part->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    if (IsPadded())
        RunOneInputEffect(factories, Proc::SettingsEffectPad(margins, mode, color), part);
    return part;
}

boost::intrusive_ptr<Proc::IDataVideo> BrushWindow::Uncut(const boost::intrusive_ptr<Proc::IDataVideo>& window) const
{
    if (!IsPadded())
        return window;
    boost::intrusive_ptr<Proc::IDataVideo> part = window->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    part->Crop(margins.left, margins.top, uint32_t(width), uint32_t(height));
    return part;
}

} // namespace Orvane::PhotoCore::Painters::Details
