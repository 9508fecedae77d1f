#include "Proc/Effects/EffectsPhoto/EdgeRemove.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "Proc/Effects/EffectsPhoto/Details/RadialBlurKernels.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"
#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

namespace Orvane::Proc {

namespace {

/// One pixel of a cross-section, in region coordinates.
struct ProbePixel
{
    int32_t x;
    int32_t y;
    bool marked = false;

    bool operator<(const ProbePixel& other) const { return x != other.x ? x < other.x : y < other.y; }
};

/// One point of the segment with the pixels across it.
struct EdgeSample
{
    double x;
    double y;
    /// Ordered by x, then y.
    std::vector<ProbePixel> probes;
    Geometry::Point<int> anchor;
    uint8_t anchorLevel = 255;
};

/// The samples of a stroke segment and the step between them.
struct Segment
{
    std::vector<EdgeSample> samples;
    double stepX = 0.0;
    double stepY = 0.0;
};

class EdgeRemove : public EffectBaseVarInput<SettingsEffectEdgeRemove>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit EdgeRemove(const ICoreFactories* factories)
        : EffectBaseVarInput<SettingsEffectEdgeRemove>(factories), m_grey(Create(SettingsEffectGrayscale::CLASS_ID)),
          m_morphology(Create(SettingsEffectMorphology::CLASS_ID)), m_blur(Create(SettingsEffectBlur::CLASS_ID)),
          m_converter(Create(SettingsColorspaceConverter::CLASS_ID))
    {
        m_grey->SetSettings(SettingsEffectGrayscale(SettingsEffectGrayscale::Luminosity));
        m_morphology->SetSettings(
            SettingsEffectMorphology(SettingsEffectMorphology::Open, 3, SettingsEffectMorphology::Rectangle, 2));
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(1.0);
        m_blur->SetSettings(blur);
    }

protected:
    ~EdgeRemove() override = default;

    boost::intrusive_ptr<IDataVideo> ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) override
    {
        const boost::intrusive_ptr<IDataVideo>& colour = frames.at(0);
        const boost::intrusive_ptr<IDataVideo>& objectMask = frames.at(1);
        const boost::intrusive_ptr<IDataVideo>& destination = frames.at(2);
        if (colour->GetPixFmt() != m_format) {
            m_format = colour->GetPixFmt();
            m_converter->SetSettings(SettingsColorspaceConverter(m_format, true));
        }

        const CropInfo& region = m_settings.GetCropInfo();
        boost::intrusive_ptr<IDataVideo> source = colour->Copy(IDataVideo::COPY_MODE_VIEW);
        source->Crop(region.left, region.top, region.right - region.left, region.bottom - region.top);
        boost::intrusive_ptr<IDataVideo> mask = objectMask->Copy(IDataVideo::COPY_MODE_SHARED);
        mask->Crop(region.left, region.top, region.right - region.left, region.bottom - region.top);
        const Conf::FrameInfo size = mask->GetFrameInfo();

        boost::intrusive_ptr<IDataVideo> levels = source;
        m_grey->Process(levels);
        m_morphology->Process(levels);
        m_blur->Process(levels);

        // A segment whose ends coincide has no direction to look across.
        Segment segment = Samples(region);
        std::vector<EdgeSample>& samples = segment.samples;
        if (samples.empty())
            return destination;
        const Details::PlaneTemplate<1> maskPlane = boost::intrusive_ptr<const IDataVideo>(mask)->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<1> levelPlane =
            boost::intrusive_ptr<const IDataVideo>(levels)->GetReadOnlyPlane(0);
        Probe(segment, maskPlane, size);
        Mark(samples, levelPlane);

        const uint32_t pixelSize = PixFmtDescription::Find(colour->GetPixFmt())->GetPlanWidthSize(1, 0);
        boost::intrusive_ptr<IDataVideo> working = source->Copy(IDataVideo::COPY_MODE_DEEP);
        boost::intrusive_ptr<IDataVideo> edges = m_frameFactory->Create(PIX_FMT_GRAY8, size);
        edges->Fill(Color::Black());
        CropInfo box = Correct(samples, boost::intrusive_ptr<const IDataVideo>(source)->GetReadOnlyPlane(0),
                               working->GetWritablePlane(0), edges->GetWritablePlane(0), pixelSize, size);
        if (box.IsEmpty())
            return destination;
        box = CropInfo(box.left >= 3 ? box.left - 3 : 0, std::min(box.right + 3, size.width),
                       box.top >= 3 ? box.top - 3 : 0, std::min(box.bottom + 3, size.height));
        const uint32_t boxWidth = box.right - box.left;
        const uint32_t boxHeight = box.bottom - box.top;

        boost::intrusive_ptr<IDataVideo> opacity = mask->Copy(IDataVideo::COPY_MODE_VIEW);
        opacity->Crop(box.left, box.top, boxWidth, boxHeight);
        opacity = opacity->Copy(IDataVideo::COPY_MODE_DEEP);
        edges->Crop(box.left, box.top, boxWidth, boxHeight);
        Opacity(opacity->GetWritablePlane(0), boost::intrusive_ptr<const IDataVideo>(edges)->GetReadOnlyPlane(0));

        boost::intrusive_ptr<IDataVideo> corrected = working->Copy(IDataVideo::COPY_MODE_VIEW);
        corrected->Crop(box.left, box.top, boxWidth, boxHeight);
        m_blur->Process(corrected);
        m_converter->Process(corrected);

        boost::intrusive_ptr<IDataVideo> target = destination->Copy(IDataVideo::COPY_MODE_VIEW);
        target->Crop(region.left + box.left, region.top + box.top, boxWidth, boxHeight);
        Blend(boost::intrusive_ptr<const IDataVideo>(opacity)->GetReadOnlyPlane(0),
              boost::intrusive_ptr<const IDataVideo>(corrected)->GetReadOnlyPlane(0), target->GetWritablePlane(0),
              pixelSize);
        return destination;
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> Create(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    /// L + 1 points from the first point to the second, L = |dx| + |dy|, in
    /// region coordinates; none when the points coincide.
    Segment Samples(const CropInfo& region) const
    {
        const Geometry::Point<int>& first = m_settings.GetPoints().first;
        const Geometry::Point<int>& second = m_settings.GetPoints().second;
        const double x0 = double(first.x) - region.left;
        const double y0 = double(first.y) - region.top;
        const int64_t dx = int64_t(second.x) - first.x;
        const int64_t dy = int64_t(second.y) - first.y;
        const int64_t length = std::llabs(dx) + std::llabs(dy);
        Segment segment;
        if (length == 0)
            return segment;
        segment.stepX = double(dx) / double(length);
        segment.stepY = double(dy) / double(length);
        segment.samples.reserve(size_t(length) + 1);
        for (int64_t i = 0; i <= length; ++i) {
            EdgeSample sample;
            sample.x = x0 + double(i) * segment.stepX;
            sample.y = y0 + double(i) * segment.stepY;
            sample.anchor = Geometry::Point<int>(0, 0);
            segment.samples.push_back(sample);
        }
        return segment;
    }

    /// Each sample's cross-section: from the sample outwards on both sides,
    /// each walk ending at the region's edge or at the first pixel outside
    /// the object.
    void Probe(Segment& segment, const Details::PlaneTemplate<1>& mask, const Conf::FrameInfo& size) const
    {
        const int32_t radius = m_settings.GetRadius();
        const double sx = segment.stepX;
        const double sy = segment.stepY;
        for (EdgeSample& sample : segment.samples) {
            std::set<ProbePixel> probes;
            auto walk = [&](int32_t from, int32_t to, int32_t step) {
                for (int32_t b = from; step > 0 ? b < to : b > to; b += step) {
                    const int32_t px = Details::RoundHalfAway(sample.x + b * sy);
                    const int32_t py = Details::RoundHalfAway(sample.y - b * sx);
                    if (px < 0 || py < 0 || uint32_t(px) >= size.width || uint32_t(py) >= size.height
                        || *mask.GetOffsetPtr(uint32_t(px), uint32_t(py)) == 0)
                        return;
                    probes.insert(ProbePixel{px, py});
                }
            };
            walk(0, radius, 1);
            walk(-1, -radius, -1);
            sample.probes.assign(probes.begin(), probes.end());
        }
    }

    /// Marks the probes darker than their cross-section's mean; the darkest
    /// of the others (the first in order among equals) is the anchor.
    static void Mark(std::vector<EdgeSample>& samples, const Details::PlaneTemplate<1>& levels)
    {
        for (EdgeSample& sample : samples) {
            if (sample.probes.empty())
                continue;
            uint64_t sum = 0;
            for (const ProbePixel& p : sample.probes)
                sum += *levels.GetOffsetPtr(uint32_t(p.x), uint32_t(p.y));
            const uint64_t mean = sum / sample.probes.size();
            for (ProbePixel& p : sample.probes) {
                const uint8_t level = *levels.GetOffsetPtr(uint32_t(p.x), uint32_t(p.y));
                if (level < mean) {
                    p.marked = true;
                } else if (level < sample.anchorLevel) {
                    sample.anchorLevel = level;
                    sample.anchor = Geometry::Point<int>(p.x, p.y);
                }
            }
        }
    }

    /// Recolours the marked pixels of each sample, in segment order, toward
    /// the anchors' colours of the sample and its neighbours; answers the box
    /// of the marked pixels.
    static CropInfo Correct(const std::vector<EdgeSample>& samples, const Details::PlaneTemplate<1>& reference,
                            const Details::PlaneTemplate<0>& working, const Details::PlaneTemplate<0>& edges,
                            uint32_t pixelSize, const Conf::FrameInfo& size)
    {
        CropInfo box(size.width, 0, size.height, 0);
        for (size_t j = 0; j < samples.size(); ++j) {
            const EdgeSample& sample = samples[j];
            if (sample.probes.empty())
                continue;
            uint32_t sums[3] = {0, 0, 0};
            uint32_t count = 0;
            for (const ProbePixel& p : sample.probes) {
                uint8_t& edge = *edges.GetOffsetPtr(uint32_t(p.x), uint32_t(p.y));
                if (!p.marked) {
                    edge = 127;
                    continue;
                }
                box.Apart(uint32_t(p.x), uint32_t(p.y));
                if (edge == 0)
                    edge = 255;
                const uint8_t* pixel = working.GetOffsetPtr(uint32_t(p.x) * pixelSize, uint32_t(p.y));
                for (int c = 0; c < 3; ++c)
                    sums[c] += pixel[c];
                ++count;
            }
            if (count == 0)
                continue;

            const EdgeSample* neighbours[3] = {&samples[j == 0 ? j : j - 1], &sample,
                                               &samples[j + 1 == samples.size() ? j : j + 1]};
            int32_t weightSum = 0;
            int32_t targets[3] = {0, 0, 0};
            for (const EdgeSample* s : neighbours) {
                const int32_t weight = 255 - s->anchorLevel;
                const uint8_t* anchor =
                    reference.GetOffsetPtr(uint32_t(s->anchor.x) * pixelSize, uint32_t(s->anchor.y));
                for (int c = 0; c < 3; ++c)
                    targets[c] += weight * anchor[c];
                weightSum += weight;
            }
            // Anchors of no weight give no colour to move toward.
            if (weightSum == 0)
                continue;
            for (const ProbePixel& p : sample.probes) {
                if (!p.marked || *edges.GetOffsetPtr(uint32_t(p.x), uint32_t(p.y)) != 255)
                    continue;
                uint8_t* pixel = working.GetOffsetPtr(uint32_t(p.x) * pixelSize, uint32_t(p.y));
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(
                        std::clamp<int32_t>(pixel[c] - int32_t(sums[c] / count) + targets[c] / weightSum, 0, 255));
            }
        }
        return box;
    }

    /// The blend's opacity: the mask value through the max-value ramp where
    /// every sample that probed the pixel marked it, 0 elsewhere.
    void Opacity(const Details::PlaneTemplate<0>& opacity, const Details::PlaneTemplate<1>& edges) const
    {
        // Max values beyond 1 ... 255 do not fit the table; they are held there.
        const int32_t top = std::clamp(m_settings.GetMaxValue(), 1, 255);
        std::array<uint8_t, 256> table;
        for (int32_t j = 0; j < 256; ++j)
            table[size_t(j)] = static_cast<uint8_t>(j <= top ? 255 * j / top : 255);
        for (uint32_t y = 0; y < opacity.GetHeight(); ++y) {
            uint8_t* o = opacity.GetOffsetPtr(0, y);
            const uint8_t* e = edges.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < opacity.GetWidth(); ++x)
                o[x] = e[x] == 255 ? table[o[x]] : 0;
        }
    }

    static void Blend(const Details::PlaneTemplate<1>& opacity, const Details::PlaneTemplate<1>& colour,
                      const Details::PlaneTemplate<0>& target, uint32_t pixelSize)
    {
        for (uint32_t y = 0; y < opacity.GetHeight(); ++y) {
            const uint8_t* a = opacity.GetOffsetPtr(0, y);
            const uint8_t* s = colour.GetOffsetPtr(0, y);
            uint8_t* d = target.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < opacity.GetWidth(); ++x, s += pixelSize, d += pixelSize) {
                for (int c = 0; c < 3; ++c)
                    d[c] = static_cast<uint8_t>(((255 - a[x]) * d[c] + a[x] * s[c]) / 255);
            }
        }
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_grey;
    boost::intrusive_ptr<IOneInputEffectVideo> m_morphology;
    boost::intrusive_ptr<IOneInputEffectVideo> m_blur;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    PixFmt m_format = PIX_FMT_NONE;
};

} // namespace

boost::intrusive_ptr<IVarInputEffectVideo> EdgeRemoveCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IVarInputEffectVideo>(new EdgeRemove(factories));
}

} // namespace Orvane::Proc
