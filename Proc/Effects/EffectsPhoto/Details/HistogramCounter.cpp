#include "Proc/Effects/EffectsPhoto/Details/HistogramCounter.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"

namespace Orvane::Proc::Details {

void CountChannels(std::vector<std::array<double, 256>>& tables, const boost::intrusive_ptr<const IDataVideo>& frame)
{
    const PixFmt format = frame->GetPixFmt();
    if (format != PIX_FMT_RGB24 && format != PIX_FMT_YUV420P && format != PIX_FMT_YUV444P)
        ORVANE_THROW_EFFECT_ERROR("Unsupported pixel format");
    const PixFmtDescription& description = *PixFmtDescription::Find(format);
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const uint32_t w = info.width;
    const uint32_t h = info.height;
    const bool full = w + h < 1000;
    if (format == PIX_FMT_RGB24) {
        const uint32_t size = description.GetPlanWidthSize(1, 0);
        const Details::PlaneTemplate<1> plane = frame->GetReadOnlyPlane(0);
        auto count = [&tables](const uint8_t* p) {
            tables[0][p[0]] += 1.0;
            tables[1][p[1]] += 1.0;
            tables[2][p[2]] += 1.0;
        };
        if (full) {
            const uint32_t perRow = plane.GetWidth() / size;
            for (uint32_t y = 0; y < plane.GetHeight(); ++y)
                for (uint32_t x = 0; x < perRow; ++x)
                    count(plane.GetOffsetPtr(x * size, y));
        } else {
            for (uint32_t i = 0; i < 100; ++i)
                for (uint32_t j = 0; j < 100; ++j)
                    count(plane.GetOffsetPtr((j * w) / 100 * size, (i * h) / 100));
        }
        return;
    }
    for (uint32_t k = 0; k < 3; ++k) {
        const Details::PlaneTemplate<1> plane = frame->GetReadOnlyPlane(k);
        std::array<double, 256>& table = tables[k];
        if (full) {
            for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
                const uint8_t* row = plane.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                    table[row[x]] += 1.0;
            }
        } else {
            const uint32_t sx = k == 0 ? 0 : description.GetChromaShiftW();
            const uint32_t sy = k == 0 ? 0 : description.GetChromaShiftH();
            for (uint32_t i = 0; i < 100; ++i)
                for (uint32_t j = 0; j < 100; ++j)
                    table[*plane.GetOffsetPtr((j * (w >> sx)) / 100, (i * (h >> sy)) / 100)] += 1.0;
        }
    }
}

} // namespace Orvane::Proc::Details
