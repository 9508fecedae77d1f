#include "Proc/Effects/EffectsPhoto/DeepAligner.h"

#include "ParamCore/SettingsEffectRotate.h"
#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvane::Proc {

namespace {

class DeepAligner final : public Details::DeepNeuralMember<SettingsEffectDeepAligner>
{
public:
    explicit DeepAligner(const ICoreFactories* factories)
        : Details::DeepNeuralMember<SettingsEffectDeepAligner>(factories),
          m_rotate(m_effectFactory->CreateOneInputEffect(SettingsEffectRotate::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    void SetSettings(const SettingsEffectDeepAligner& settings) override { AssignIfNeuralDiffers(settings); }
    using Details::DeepNeuralMember<SettingsEffectDeepAligner>::SetSettings;

private:
    ~DeepAligner() override = default;

    /// Whether to go on to the alignment. The horizon check only advises: a
    /// detector that fails (its model missing, say) lets the aligner decide,
    /// and the stored detection keeps its value.
    bool ShowsHorizon(boost::intrusive_ptr<IDataVideo>& frame)
    {
        try {
            const bool detected =
                Neural::CreateNeural(Neural::NeuralType::HorizonDetector, m_settings.GetImpl(), m_factories)
                    ->Process(frame)
                    ->GetBool();
            m_settings.SetHorizonDetected(detected);
            return detected;
        } catch (const std::exception& e) {
            LOG(WARNING) << "The horizon check failed; the photo is aligned anyway: "
                         << boost::diagnostic_information(e);
        }
        return true;
    }

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (!ShowsHorizon(frame))
            return;
        const double angle = Neural::CreateNeural(Neural::NeuralType::Aligner, m_settings.GetImpl(), m_factories)
                                 ->Process(frame)
                                 ->GetDouble();
        m_settings.SetAngle(angle);
        SettingsEffectRotate rotate;
        rotate.SetAngle(-angle);
        rotate.SetOutputSizeMode(SettingsEffectRotate::OUTPUT_SIZE_INSCRIBED);
        m_rotate->SetSettings(rotate);
        m_rotate->Process(frame);
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_rotate;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepAlignerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepAligner(factories));
}

} // namespace Orvane::Proc
