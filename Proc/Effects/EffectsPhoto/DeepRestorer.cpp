#include "Proc/Effects/EffectsPhoto/DeepRestorer.h"

#include "Proc/Effects/EffectsPhoto/DeepSizedProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"

namespace Orvane::Proc {

boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(
        new Details::DeepSizedProcessor<SettingsEffectDeepRestorer>(factories, Neural::ModelFileId::DeepRestorerEntire, 1, 3072));
}

} // namespace Orvane::Proc
