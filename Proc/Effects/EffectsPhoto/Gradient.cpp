#include "Proc/Effects/EffectsPhoto/Gradient.h"

#include "Proc/Effects/EffectsPhoto/Details/GradientPalette.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectGradient.h"

#include <array>

namespace Orvane::Proc {

namespace {

class Gradient : public EffectBaseCSCLuma<SettingsEffectGradient>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Gradient(const ICoreFactories* factories) : EffectBaseCSCLuma<SettingsEffectGradient>(factories)
    {
        m_palette.fill(0);
    }

    void SetSettings(const SettingsEffectGradient& settings) override
    {
        if (settings == m_settings)
            return;
        EffectBaseCSCLuma<SettingsEffectGradient>::SetSettings(settings);
        BuildPalette();
    }
    using EffectBaseCSCLuma<SettingsEffectGradient>::SetSettings;

protected:
    ~Gradient() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_GRAY8};
        return formats;
    }

    /// The grey levels become indices into the gradient's palette.
    void ProcessInternalLuma(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const boost::intrusive_ptr<const IDataVideo> grey = frame;
        boost::intrusive_ptr<IDataVideo> output = m_frameFactory->Create(PIX_FMT_PAL8, grey->GetFrameInfo());
        CopyPlane(grey->GetReadOnlyPlane(0), output->GetWritablePlane(0));
        CopyPlane(Details::PlaneTemplate<1>(m_palette.data(), 1024, 1024, 1), output->GetWritablePlane(1));
        frame = output;
    }

private:
    void BuildPalette() { Details::BuildGradientPalette(m_settings.GetGradient(), m_palette); }

    RefCountImpl m_refCount;
    std::array<uint8_t, 1024> m_palette;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> GradientCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Gradient(factories));
}

} // namespace Orvane::Proc
