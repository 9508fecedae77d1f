#include "Proc/Effects/EffectsPhoto/FaceThinning.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/Details/ThinningQuads.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"
#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"

#include <cstring>
#include <vector>

namespace Orvane::Proc {

namespace {

using Details::ThinningQuad;

/// The first colour byte of a packed format with three colour bytes, or -1:
/// the paste copies those three and never the fourth byte (alpha).
int ColourOffset(PixFmt format)
{
    switch (format) {
    case PIX_FMT_RGB24:
    case PIX_FMT_BGR24:
    case PIX_FMT_RGBA:
    case PIX_FMT_BGRA:
    case PIX_FMT_RGB0:
    case PIX_FMT_BGR0:
        return 0;
    case PIX_FMT_ARGB:
    case PIX_FMT_ABGR:
    case PIX_FMT_0RGB:
    case PIX_FMT_0BGR:
        return 1;
    default:
        return -1;
    }
}

class FaceThinning : public EffectBaseOneInput<SettingsEffectFaceThinning>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit FaceThinning(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectFaceThinning>(factories),
          m_remapEffect(m_effectFactory->CreateOneInputEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT)),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~FaceThinning() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const PixFmt own = frame->GetPixFmt();
        if (ColourOffset(own) >= 0) {
            Thin(frame);
            return;
        }
        // Other layouts have no three colour bytes to paste: the work is done
        // in BGRA and the result brought back to the frame's format.
        boost::intrusive_ptr<IOneInputEffectVideo> converter =
            m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
        boost::intrusive_ptr<IDataVideo> working = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGRA, true));
        converter->Process(working);
        Thin(working);
        converter->SetSettings(SettingsColorspaceConverter(own, true));
        converter->Process(working);
        frame = working;
    }

private:
    void Thin(const boost::intrusive_ptr<IDataVideo>& frame)
    {
        const PixFmt format = frame->GetPixFmt();
        if (format != m_lastPixelFormat) {
            m_lastPixelFormat = format;
            m_converter->SetSettings(SettingsColorspaceConverter(format, true));
        }
        const std::vector<Geometry::Point<int>> outline = m_settings.GetFaceOutline().GetContour();
        if (outline.empty())
            return;
        const Conf::FrameInfo info = frame->GetFrameInfo();
        m_quads.clear();
        m_cells.clear();
        for (ThinningQuad& quad : Details::BuildThinningQuads(outline, static_cast<int32_t>(info.width),
                                                              static_cast<int32_t>(info.height))) {
            // A cell without width or height holds no pixel to move.
            if (quad.right <= quad.left || quad.bottom <= quad.top)
                continue;
            m_quads.push_back(quad);
        }
        // Every cell is remapped from the untouched frame before the first
        // paste: a cell must not sample what its neighbour already moved.
        for (ThinningQuad& quad : m_quads) {
            quad.Prepare();
            boost::intrusive_ptr<IDataVideo> cell = frame->Copy(IDataVideo::COPY_MODE_VIEW);
            cell->Crop(static_cast<uint32_t>(quad.left), static_cast<uint32_t>(quad.top),
                       static_cast<uint32_t>(quad.right - quad.left), static_cast<uint32_t>(quad.bottom - quad.top));
            const double strength = m_settings.GetStrength();
            const ThinningQuad* bound = &quad;
            m_remapSettings.SetFunction(
                [bound, strength](int32_t x, int32_t y) { return bound->Remap(x, y, strength); });
            m_remapEffect->SetSettings(m_remapSettings);
            m_remapEffect->Process(cell);
            m_cells.push_back(cell);
        }
        const uint32_t bytes = PixFmtDescription::Find(format)->GetPlanWidthSize(1, 0);
        const int offset = ColourOffset(format);
        const Details::PlaneTemplate<0> target = frame->GetWritablePlane(0);
        for (size_t i = 0; i < m_quads.size(); ++i) {
            const ThinningQuad& quad = m_quads[i];
            boost::intrusive_ptr<IDataVideo>& cell = m_cells[i];
            if (cell->GetPixFmt() != format)
                m_converter->Process(cell);
            const Details::PlaneTemplate<1> source = cell->GetReadOnlyPlane(0);
            const uint32_t width = source.GetWidth() / bytes;
            for (uint32_t y = 0; y < source.GetHeight(); ++y) {
                const uint8_t* from = source.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < width; ++x) {
                    if (!quad.Contains(static_cast<int32_t>(x), static_cast<int32_t>(y)))
                        continue;
                    uint8_t* to = target.GetOffsetPtr((quad.left + x) * bytes, quad.top + y);
                    std::memcpy(to + offset, from + x * bytes + offset, 3);
                }
            }
        }
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_remapEffect;
    SettingsEffectRemapping m_remapSettings;
    std::vector<ThinningQuad> m_quads;
    std::vector<boost::intrusive_ptr<IDataVideo>> m_cells;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    PixFmt m_lastPixelFormat = PIX_FMT_NONE;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> FaceThinningCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FaceThinning(factories));
}

} // namespace Orvane::Proc
