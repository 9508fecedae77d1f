#include "Platform/Processing/src/ProcBridge/CropEffect.h"

#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// The settings' rectangle clipped to a frame of that size.
Conf::FrameInfo Clip(const SettingsEffectCrop& crop, const Conf::FrameInfo& in)
{
    if (crop.GetX() >= in.width || crop.GetY() >= in.height || crop.GetWidth() == 0 || crop.GetHeight() == 0)
        boost::throw_exception(EffectException()
                               << TagDescription("Crop rectangle outside the frame") << TagCallStack(GetCallStack()));
    return Conf::FrameInfo(std::min(crop.GetWidth(), in.width - crop.GetX()),
                           std::min(crop.GetHeight(), in.height - crop.GetY()), in.aspectX, in.aspectY);
}

} // namespace

CropEffect::CropEffect() = default;

CropEffect::~CropEffect() = default;

void CropEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const Conf::FrameInfo info = Clip(m_settings, frame->GetFrameInfo());
    boost::intrusive_ptr<IDataVideo> view = frame->Copy(IDataVideo::COPY_MODE_VIEW);
    view->Crop(m_settings.GetX(), m_settings.GetY(), info.width, info.height);
    frame = view->Copy(IDataVideo::COPY_MODE_DEEP);
    CountFrame();
}

void CropEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!format)
        return;
    const Conf::FrameInfo info = Clip(m_settings, format->GetFrameInfo());
    DescribeSize(format, info);
}

} // namespace Orvane::Proc
