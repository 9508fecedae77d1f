#include "Proc/Effects/EffectsPhoto/DeepSuperResolutor.h"

#include "Proc/Effects/EffectsPhoto/DeepSizedProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"

namespace Orvane::Proc {

boost::intrusive_ptr<IOneInputEffectVideo> DeepSuperResolutorCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(
        new Details::DeepSizedProcessor<SettingsEffectDeepSuperResolutor>(factories, Neural::ModelFileId::DeepSuperResolutor, 3, 4096));
}

} // namespace Orvane::Proc
