#pragma once

#include "Applications/PhotoCore/Interfaces/IMaskContours.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"

#include <boost/intrusive_ptr.hpp>

#include <utility>
#include <vector>

namespace Orvane::PhotoCore {

/// Outlines to draw over the image: of the current selection, of a box, of a
/// polygon. Each answers null when there is nothing to outline.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawerContour
{
public:
    IPhotoCoreDrawerContour() = default;
    IPhotoCoreDrawerContour(const IPhotoCoreDrawerContour&) = default;
    IPhotoCoreDrawerContour& operator=(const IPhotoCoreDrawerContour&) = default;

    /// The current selection, within the crop.
    virtual boost::intrusive_ptr<IMaskContours> GetMaskContours(const Proc::CropInfo& crop) = 0;
    virtual boost::intrusive_ptr<IMaskContours> GetRectContours(const Proc::CropInfo& box) = 0;
    /// Points in picture coordinates.
    virtual boost::intrusive_ptr<IMaskContours> GetPolygonContours(const std::vector<std::pair<int, int>>& points) = 0;

protected:
    virtual ~IPhotoCoreDrawerContour();
};

} // namespace Orvane::PhotoCore
