#pragma once

#include "GlimmoraUtilExport.h"

class QString;

namespace Orvane::Glimmora {

/// Sends the user's satisfaction score and comment.
class GLIMMORAUTIL_EXPORT INPSSender
{
public:
    virtual ~INPSSender();
    virtual void SendNps(int score, const QString& comment) = 0;
};

} // namespace Orvane::Glimmora
