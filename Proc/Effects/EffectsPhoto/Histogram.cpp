#include "Proc/Effects/EffectsPhoto/Histogram.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Curves/LeastSquaresHermiteSpline.h"
#include "Proc/Effects/EffectsPhoto/Details/HistogramCounter.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectHistogram.h"
#include "ProcBridge/IResize.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Orvane::Proc {

namespace {

typedef std::vector<std::array<double, 256>> ChannelTables;

/// Where all three channels are lit the bar is light grey rather than white;
/// every other combination keeps its pure colour.
void Recolour(uint8_t* pixel)
{
    if (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255 && pixel[3] == 255)
        pixel[0] = pixel[1] = pixel[2] = 239;
}

class Histogram : public EffectBaseCSCOneInput<SettingsEffectHistogram>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Histogram(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectHistogram>(factories),
          m_resize(m_effectFactory->CreateOneInputEffect(IResize::CLASS_ID, ImplNames::DEFAULT)),
          m_grid(256)
    {
        for (size_t i = 0; i < m_grid.size(); ++i)
            m_grid[i] = static_cast<double>(i);
    }

    void SetSettings(const SettingsEffectHistogram& settings) override
    {
        EffectBaseCSCOneInput<SettingsEffectHistogram>::SetSettings(settings);
        if (m_settings.GetWidth() != 256) {
            SettingsResizer resizer;
            resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_BILINEAR;
            resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT,
                                  Conf::FrameInfo(m_settings.GetWidth(),
                                                  m_settings.GetHeightScale() + m_settings.GetHeightLevel(), 1, 1));
            m_resize->SetSettings(resizer);
        }
        if (m_settings.GetSharpen() > 0)
            m_curve =
                std::make_unique<LeastSquaresHermiteSpline>(m_grid, static_cast<size_t>(m_settings.GetSharpen()) + 1);
    }
    using EffectBaseCSCOneInput<SettingsEffectHistogram>::SetSettings;

    /// Adds the channel counts of the frame to tables 0, 1 and 2.
    void GetFrameInfo(ChannelTables& tables, const boost::intrusive_ptr<const IDataVideo>& frame) const
    {
        Details::CountChannels(tables, frame);
    }

protected:
    ~Histogram() override = default;

    bool IsConvertBack() const override { return false; }

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_YUV444P};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        ChannelTables tables(8);
        for (std::array<double, 256>& table : tables)
            table.fill(0.0);
        GetFrameInfo(tables, frame);

        const int64_t flags = m_settings.GetFlags();
        auto selected = [flags](uint32_t k) { return ((flags >> k) & 1) != 0; };
        double c = 0.0;
        for (uint32_t k = 0; k < 4; ++k) {
            if (!selected(k))
                continue;
            const double m = *std::max_element(tables[k].begin() + 1, tables[k].begin() + 255);
            if (m > c)
                c = m;
        }
        for (uint32_t k = 0; k < 3; ++k) {
            tables[k][0] = std::min(tables[k][0], c);
            tables[k][255] = std::min(tables[k][255], c);
        }
        for (uint32_t k = 0; k < 4; ++k) {
            if (m_curve && selected(k)) {
                std::vector<double> y(tables[k].begin(), tables[k].end());
                std::vector<double> smooth(256);
                m_curve->Fit(y);
                m_curve->Evaluate(m_grid, smooth);
                std::copy(smooth.begin(), smooth.end(), tables[k + 4].begin());
            } else {
                tables[k + 4] = tables[k];
            }
        }
        const uint32_t levels = m_settings.GetHeightLevel();
        const uint32_t scaleRows = m_settings.GetHeightScale();
        const double unit = c / levels;
        for (std::array<double, 256>& table : tables)
            for (double& entry : table)
                entry /= unit;

        boost::intrusive_ptr<IDataVideo> picture =
            m_frameFactory->Create(PIX_FMT_RGBA, Conf::FrameInfo(256, scaleRows + levels, 1, 1));
        picture->Fill(Color::Black());
        frame = picture;

        const Details::PlaneTemplate<0> plane = picture->GetWritablePlane(0);
        const Details::PlaneTemplate<0> ramp = plane.MakeSubplane(0, levels, 256, scaleRows);
        for (uint32_t y = 0; y < ramp.GetHeight(); ++y) {
            uint8_t* p = ramp.GetOffsetPtr(0, y);
            for (uint32_t j = 0; j < 256; ++j, p += 4) {
                p[0] = p[1] = p[2] = static_cast<uint8_t>(j);
                p[3] = 255;
            }
        }
        if (c > 0.0) {
            const Details::PlaneTemplate<0> graph = plane.MakeSubplane(0, 0, 256, levels);
            for (uint32_t r = 0; r < graph.GetHeight(); ++r) {
                const double level = static_cast<double>(levels - r);
                uint8_t* p = graph.GetOffsetPtr(0, r);
                for (uint32_t j = 0; j < 256; ++j, p += 4) {
                    for (uint32_t k = 0; k < 3; ++k) {
                        if (selected(k) && tables[k + 4][j] > level)
                            p[k] = p[3] = 255;
                    }
                    Recolour(p);
                }
            }
        }
        if (m_settings.GetWidth() != 256)
            m_resize->Process(frame);
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_resize;
    std::vector<double> m_grid;
    std::unique_ptr<LeastSquaresHermiteSpline> m_curve;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> HistogramCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Histogram(factories));
}

} // namespace Orvane::Proc
