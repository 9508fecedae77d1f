#include "Platform/Processing/src/ProcBridge/ExtraAlphaExtractorEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc {

ExtraAlphaExtractorEffect::ExtraAlphaExtractorEffect() = default;

ExtraAlphaExtractorEffect::~ExtraAlphaExtractorEffect() = default;

void ExtraAlphaExtractorEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (frame->GetPixFmt() != PIX_FMT_GRAY8)
        boost::throw_exception(EffectException()
                               << TagDescription("Extra-alpha extractor: the mask must be one 8-bit plane")
                               << TagCallStack(GetCallStack()));
    const PixFmtDescription* description = PixFmtDescription::Find(m_settings.GetPixFmt());
    const uint32_t shiftW = description ? description->GetChromaShiftW() : 0;
    const uint32_t shiftH = description ? description->GetChromaShiftH() : 0;
    if (shiftW == 0 && shiftH == 0) {
        frame = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        CountFrame();
        return;
    }
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const uint32_t blockW = 1u << shiftW;
    const uint32_t blockH = 1u << shiftH;
    const Conf::FrameInfo outInfo((info.width + blockW - 1) >> shiftW, (info.height + blockH - 1) >> shiftH,
                                  info.aspectX, info.aspectY);
    boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(PIX_FMT_GRAY8, outInfo);
    const Details::PlaneTemplate<1> mask = boost::intrusive_ptr<const IDataVideo>(frame)->GetReadOnlyPlane(0);
    const Details::PlaneTemplate<0> out = result->GetWritablePlane(0);
    for (uint32_t y = 0; y < outInfo.height; ++y) {
        for (uint32_t x = 0; x < outInfo.width; ++x) {
            uint32_t sum = 0;
            uint32_t count = 0;
            for (uint32_t dy = 0; dy < blockH && (y << shiftH) + dy < info.height; ++dy)
                for (uint32_t dx = 0; dx < blockW && (x << shiftW) + dx < info.width; ++dx, ++count)
                    sum += *mask.GetOffsetPtr((x << shiftW) + dx, (y << shiftH) + dy);
            *out.GetOffsetPtr(x, y) = static_cast<uint8_t>((sum + count / 2) / count);
        }
    }
    KeepTiming(*frame, *result);
    frame = result;
    CountFrame();
}

void ExtraAlphaExtractorEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
