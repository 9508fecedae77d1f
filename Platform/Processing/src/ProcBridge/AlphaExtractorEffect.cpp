#include "Platform/Processing/src/ProcBridge/AlphaExtractorEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"

namespace Orvane::Proc {

AlphaExtractorEffect::AlphaExtractorEffect() = default;

AlphaExtractorEffect::~AlphaExtractorEffect() = default;

void AlphaExtractorEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const PixFmt format = frame->GetPixFmt();
    boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(PIX_FMT_GRAY8, frame->GetFrameInfo());
    const Details::PlaneTemplate<0> out = result->GetPlane(0);
    PixelLayout::Packed layout;
    boost::intrusive_ptr<const IDataVideo> source = frame;
    if (format == PIX_FMT_PAL8) {
        source = FrameConversion::Convert(frame, PIX_FMT_BGRA, {0, 0, 0}, true);
        PixelLayout::FindPacked(PIX_FMT_BGRA, layout);
    } else {
        PixelLayout::FindPacked(format, layout);
    }
    const PixFmtDescription* description = PixFmtDescription::Find(source->GetPixFmt());
    if (layout.a >= 0) {
        const Details::PlaneTemplate<1> plane = source->GetPlane(0);
        for (uint32_t y = 0; y < out.GetHeight(); ++y) {
            const uint8_t* in = plane.GetOffsetPtr(static_cast<uint32_t>(layout.a), y);
            uint8_t* row = out.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < out.GetWidth(); ++x, in += layout.size)
                row[x] = *in;
        }
    } else if (PixelLayout::IsPlanarYuv(source->GetPixFmt()) && description->HasAlpha()) {
        CopyPlane(source->GetPlane(3), out);
    } else {
        result->Fill(Color(255, 255, 255, 255));
    }
    KeepTiming(*frame, *result);
    frame = result;
    CountFrame();
}

void AlphaExtractorEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
