#pragma once

#include "ProcBridge/ICoreFactories.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Core {

/// Core factories made of the core registry's factories, with no neural
/// factory and an empty libraries path: what tools and tests hand to the
/// loader and effects when no program assembles its own.
/// @code
/// Core::RegistryCoreFactories factories;
/// PhotoUtil::ImageLoader loader(&factories, timer, converterSettings);
/// @endcode
class PROCFRAMEWORK_EXPORT RegistryCoreFactories : public Proc::ICoreFactories
{
public:
    RegistryCoreFactories();
    ~RegistryCoreFactories() override;

    const boost::intrusive_ptr<Proc::ICodecFactory>& GetCodecFactory() const override;
    const boost::intrusive_ptr<Proc::IEffectFactory>& GetEffectFactory() const override;
    const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& GetDataVideoFFFactory() const override;
    const boost::intrusive_ptr<Proc::IFilterFactory>& GetFilterFactory() const override;
    ioPath GetLibrariesPath() const override;
    Proc::IDeepNeuralFactory* GetNeuralFactory() const override;
    const boost::intrusive_ptr<Proc::IStreamReaderFactory>& GetStreamReaderFactory() const override;

private:
    boost::intrusive_ptr<Proc::ICodecFactory> m_codecFactory;
    boost::intrusive_ptr<Proc::IEffectFactory> m_effectFactory;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> m_dataVideoFactory;
    boost::intrusive_ptr<Proc::IFilterFactory> m_filterFactory;
    boost::intrusive_ptr<Proc::IStreamReaderFactory> m_streamReaderFactory;
};

} // namespace Orvane::Core
