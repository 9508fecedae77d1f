#pragma once

#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"

#include <string>
#include <vector>

namespace Orvane::Testing {

/// Records the registrations an effect module makes, in order.
class RecordingEffectRegistrator : public Proc::IPhotoEffectFactoryRegistrator
{
public:
    struct Registration
    {
        std::string kind; ///< "one", "two" or "var"
        std::string classId;
        std::string implName;
        bool hasCreator;
    };

    void RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                OneInputCreator creator) override;
    void RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                TwoInputCreator creator) override;
    void RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                VarInputCreator creator) override;

    std::vector<Registration> registrations;
};

} // namespace Orvane::Testing
