#include "Proc/Effects/EffectsNN/tests/NeuralEffectFactories.h"

#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "ModuleLoader/ModuleLoader.h"
#include "XylDyLib/SysPaths.h"

namespace Orvane::Proc::Testing {

NeuralEffectFactories::NeuralEffectFactories() : m_models(ioPath(ORVANE_NN_EFFECT_MODELS))
{
    Core::ModuleLoader::Instance().SetPluginsPath(Core::GetLibraryPath(Core::SYS_PATH_EXECUTABLE));
    m_recorder = new RecordingEffectFactory(PhotoEffectFactory::Create(RegistryCoreFactories::GetEffectFactory(), this));
    m_effectFactory = m_recorder;
}

NeuralEffectFactories::~NeuralEffectFactories() = default;

const boost::intrusive_ptr<IEffectFactory>& NeuralEffectFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

ioPath NeuralEffectFactories::GetLibrariesPath() const
{
    return ioPath(ORVANE_NN_EFFECT_MODELS);
}

IDeepNeuralFactory* NeuralEffectFactories::GetNeuralFactory() const
{
    return &m_models;
}

} // namespace Orvane::Proc::Testing
