#include "Proc/Effects/EffectsPhoto/Cutter.h"

#include "ParamCore/SettingsEffectPad.h"
#include "Proc/Effects/EffectsPhoto/AlignToTileGrid.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowCutterError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

class Cutter : public EffectBaseVarInput<SettingsEffectCutter>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Cutter(const ICoreFactories* factories)
        : EffectBaseVarInput<SettingsEffectCutter>(factories),
          m_pad(m_effectFactory->CreateOneInputEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~Cutter() override = default;

    boost::intrusive_ptr<IDataVideo> ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) override
    {
        if (frames.empty() || !frames.front())
            ThrowCutterError("Cutter: no frame to cut");
        const uint32_t patchWidth = static_cast<uint32_t>(m_settings.GetPatchWidth());
        const uint32_t patchHeight = static_cast<uint32_t>(m_settings.GetPatchHeight());
        const uint32_t overlapX = static_cast<uint32_t>(m_settings.GetOverlapX());
        const uint32_t overlapY = static_cast<uint32_t>(m_settings.GetOverlapY());
        // The tiles step by patch - overlap: an overlap that is not smaller than
        // the patch would never move on (or wrap around).
        if (overlapX >= patchWidth || overlapY >= patchHeight)
            ThrowCutterError("Cutter: the overlap must be smaller than the patch size");

        boost::intrusive_ptr<IDataVideo> source = frames.front()->Copy(IDataVideo::COPY_MODE_VIEW);
        Conf::FrameInfo info = source->GetFrameInfo();
        uint32_t width = AlignToTileGrid(info.width, patchWidth, overlapX);
        uint32_t height = AlignToTileGrid(info.height, patchHeight, overlapY);
        if (width != info.width || height != info.height) {
            const SettingsEffectPad::Mode mode = m_settings.GetPadMode() == SettingsEffectCutter::PadAlternative
                                                     ? SettingsEffectPad::MODE_COLOR
                                                     : SettingsEffectPad::MODE_REPLICATE;
            const SettingsEffectPad pad(CropInfo(0, width - info.width, 0, height - info.height), mode,
                                        m_settings.GetPadColor());
            m_pad->SetSettings(pad);
            m_pad->Process(source);
            info = source->GetFrameInfo();
            width = info.width;
            height = info.height;
        }

        frames.clear();
        for (uint32_t y = 0; y < height - overlapY; y += patchHeight - overlapY) {
            for (uint32_t x = 0; x < width - overlapX; x += patchWidth - overlapX) {
                boost::intrusive_ptr<IDataVideo> tile = source->Copy(IDataVideo::COPY_MODE_VIEW);
                tile->Crop(x, y, patchWidth, patchHeight);
                frames.push_back(tile);
            }
        }
        return boost::intrusive_ptr<IDataVideo>();
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_pad;
};

} // namespace

boost::intrusive_ptr<IVarInputEffectVideo> CutterCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IVarInputEffectVideo>(new Cutter(factories));
}

} // namespace Orvane::Proc
