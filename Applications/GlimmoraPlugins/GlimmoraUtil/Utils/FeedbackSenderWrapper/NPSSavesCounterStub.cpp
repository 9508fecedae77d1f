#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NPSSavesCounterStub.h"

namespace Orvane::Glimmora {

void NPSSavesCounterStub::OnSave()
{
}

bool NPSSavesCounterStub::IsNpsRequired()
{
    return false;
}

} // namespace Orvane::Glimmora
