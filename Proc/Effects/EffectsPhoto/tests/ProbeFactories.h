#pragma once

#include "CoreRegistry/RegistryCoreFactories.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"

#include "ParamCore/PixFmt.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane::Proc::Testing {

/// One run of an effect: its class id and the frame it was given.
struct ProbeCall
{
    std::string classId;
    uint32_t width;
    uint32_t height;
    PixFmt format;
};

/// The core factories as the program assembles them, with every effect (the
/// framework's and those of the named modules, and any registered here)
/// wrapped so that its runs are recorded, in order, before they happen. The
/// effects of a composite effect are seen this way from outside.
class ProbeFactories : public Core::RegistryCoreFactories
{
public:
    explicit ProbeFactories(const std::vector<std::string>& modules);
    ~ProbeFactories() override;

    const boost::intrusive_ptr<IEffectFactory>& GetEffectFactory() const override;

    /// Adds a one-input effect, recorded like the others.
    void Register(const std::string& classId, const std::string& implName,
                  const IPhotoEffectFactoryRegistrator::OneInputCreator& creator);

    const std::vector<ProbeCall>& Calls() const;
    /// The recorded runs of one class id.
    std::vector<ProbeCall> Calls(const std::string& classId) const;
    void ClearCalls();

private:
    std::shared_ptr<std::vector<ProbeCall>> m_calls;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
    std::unique_ptr<IPhotoEffectFactoryRegistrator> m_registrator;
};

} // namespace Orvane::Proc::Testing
