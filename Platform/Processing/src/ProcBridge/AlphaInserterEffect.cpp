#include "Platform/Processing/src/ProcBridge/AlphaInserterEffect.h"

#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc {

AlphaInserterEffect::AlphaInserterEffect() = default;

AlphaInserterEffect::~AlphaInserterEffect() = default;

void AlphaInserterEffect::Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second)
{
    if (first->GetPixFmt() != PIX_FMT_RGBA && first->GetPixFmt() != PIX_FMT_BGRA)
        boost::throw_exception(EffectException() << TagDescription("Alpha inserter: the frame has no alpha channel")
                                                 << TagCallStack(GetCallStack()));
    if (second->GetPixFmt() != PIX_FMT_GRAY8)
        boost::throw_exception(EffectException() << TagDescription("Alpha inserter: the alpha must be one 8-bit plane")
                                                 << TagCallStack(GetCallStack()));
    boost::intrusive_ptr<IDataVideo> result = first->Copy(IDataVideo::COPY_MODE_DEEP);
    const Details::PlaneTemplate<0> target = result->GetWritablePlane(0);
    const Details::PlaneTemplate<1> alpha = second->GetReadOnlyPlane(0);
    const uint32_t width = std::min(target.GetWidth() / 4, alpha.GetWidth());
    const uint32_t height = std::min(target.GetHeight(), alpha.GetHeight());
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* out = target.GetOffsetPtr(0, y);
        const uint8_t* in = alpha.GetOffsetPtr(0, y);
        // Both formats keep their alpha in the last byte of a pixel.
        for (uint32_t x = 0; x < width; ++x)
            out[x * 4 + 3] = in[x];
    }
    first = result;
    CountFrame();
}

void AlphaInserterEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
