#include "Platform/Processing/src/ProcBridge/AlphaInserterEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc {

AlphaInserterEffect::AlphaInserterEffect() = default;

AlphaInserterEffect::~AlphaInserterEffect() = default;

void AlphaInserterEffect::Process(boost::intrusive_ptr<IDataVideo>& first,
                                  const boost::intrusive_ptr<const IDataVideo>& second)
{
    PixelLayout::Packed layout;
    const PixFmt format = first->GetPixFmt();
    const bool packed = PixelLayout::FindPacked(format, layout) && layout.a >= 0;
    const bool planar = PixelLayout::IsPlanarYuv(format) && PixFmtDescription::Find(format)->HasAlpha();
    if (!packed && !planar)
        boost::throw_exception(EffectException() << TagDescription("Alpha inserter: the frame has no alpha channel")
                                                 << TagCallStack(GetCallStack()));
    if (second->GetPixFmt() != PIX_FMT_GRAY8)
        boost::throw_exception(EffectException() << TagDescription("Alpha inserter: the alpha must be one 8-bit plane")
                                                 << TagCallStack(GetCallStack()));
    boost::intrusive_ptr<IDataVideo> result = first->Copy(IDataVideo::COPY_MODE_DEEP);
    const Details::PlaneTemplate<1> alpha = second->GetReadOnlyPlane(0);
    if (planar) {
        CopyPlane(alpha, result->GetWritablePlane(3));
    } else {
        const Details::PlaneTemplate<0> target = result->GetWritablePlane(0);
        const uint32_t width = std::min(target.GetWidth() / 4, alpha.GetWidth());
        const uint32_t height = std::min(target.GetHeight(), alpha.GetHeight());
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* out = target.GetOffsetPtr(static_cast<uint32_t>(layout.a), y);
            const uint8_t* in = alpha.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < width; ++x)
                out[x * 4] = in[x];
        }
    }
    first = result;
    CountFrame();
}

void AlphaInserterEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
