#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <climits>

namespace Orvane::PhotoCore {

/// Painting on the image with a brush, stroke by stroke: selections, effect
/// brushes, retouch.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawerPainter
{
public:
    /// A position of (MAX_POS, MAX_POS) is no point.
    static constexpr int MAX_POS = INT_MAX;

    /// What one step of a stroke changed.
    struct PaintPatch
    {
        /// The image of the changed rectangle; null when nothing changed.
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        /// In image pixels, right and bottom exclusive.
        Proc::CropInfo rect;
    };

    IPhotoCoreDrawerPainter() = default;
    IPhotoCoreDrawerPainter(const IPhotoCoreDrawerPainter&) = default;
    IPhotoCoreDrawerPainter& operator=(const IPhotoCoreDrawerPainter&) = default;

protected:
    virtual ~IPhotoCoreDrawerPainter();
};

} // namespace Orvane::PhotoCore
