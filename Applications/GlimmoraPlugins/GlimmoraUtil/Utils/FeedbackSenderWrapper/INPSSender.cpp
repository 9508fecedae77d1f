#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/INPSSender.h"

namespace Orvane::Glimmora {

INPSSender::~INPSSender() = default;

} // namespace Orvane::Glimmora
