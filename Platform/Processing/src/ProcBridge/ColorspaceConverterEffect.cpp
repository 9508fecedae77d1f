#include "Platform/Processing/src/ProcBridge/ColorspaceConverterEffect.h"

#include "Platform/Processing/src/ProcBridge/FrameConversion.h"

namespace Orvane::Proc {

ColorspaceConverterEffect::ColorspaceConverterEffect() = default;

ColorspaceConverterEffect::~ColorspaceConverterEffect() = default;

void ColorspaceConverterEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const PixFmt target = FrameConversion::ChooseTarget(frame->GetPixFmt(), m_settings.pixFmts);
    if (target != PIX_FMT_NONE && target != frame->GetPixFmt())
        frame = FrameConversion::Convert(frame, target, m_settings.padColor, m_settings.hasAlpha);
    CountFrame();
}

void ColorspaceConverterEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!format)
        return;
    const PixFmt target = FrameConversion::ChooseTarget(format->GetPixelFormat(), m_settings.pixFmts);
    if (target != PIX_FMT_NONE && target != format->GetPixelFormat()) {
        format = format->Clone();
        format->SetPixelFormat(target);
    }
}

} // namespace Orvane::Proc
