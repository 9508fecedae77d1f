#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/INPSSavesCounter.h"

namespace Orvane::Glimmora {

INPSSavesCounter::~INPSSavesCounter() = default;

} // namespace Orvane::Glimmora
