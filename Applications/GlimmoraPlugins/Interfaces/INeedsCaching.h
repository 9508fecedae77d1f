#pragma once

#include "GlimmoraPluginsIntExport.h"

namespace Orvane::Glimmora {

/// Marks a drawing tool that stays registered as the image's drawer-event
/// handler while another paint mode is active (the text and paste tools, whose
/// objects outlive a switch).
class GLIMMORAPLUGINSINT_EXPORT INeedsCaching
{
public:
    INeedsCaching();
    INeedsCaching(const INeedsCaching& other);
    INeedsCaching& operator=(const INeedsCaching& other);
    virtual ~INeedsCaching();
};

} // namespace Orvane::Glimmora
