#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/INPSSavesCounter.h"

namespace Orvane::Glimmora {

/// The counter once the user has answered: counts nothing, never due.
class GLIMMORAUTIL_EXPORT NPSSavesCounterStub : public INPSSavesCounter
{
public:
    void OnSave() override;
    bool IsNpsRequired() override;
};

} // namespace Orvane::Glimmora
