#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// Painting on the image with a brush, stroke by stroke: selections, effect
/// brushes, retouch.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawerPainter
{
public:
    IPhotoCoreDrawerPainter() = default;
    IPhotoCoreDrawerPainter(const IPhotoCoreDrawerPainter&) = default;
    IPhotoCoreDrawerPainter& operator=(const IPhotoCoreDrawerPainter&) = default;

protected:
    virtual ~IPhotoCoreDrawerPainter();
};

} // namespace Orvane::PhotoCore
