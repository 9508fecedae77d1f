#pragma once

#include "ParamCore/CropInfo.h"

#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

/// What to cut out of a picture by a selection mask.
struct SelectionRequest
{
    /// Empty: the core renders the current image.
    boost::intrusive_ptr<Proc::IDataVideo> image;
    /// One byte per pixel, the size of the image. Empty: the current
    /// selection.
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    /// The part of the image concerned; all zero: the current selection's box.
    Proc::CropInfo area;
    /// Mask values that count as selected; empty: every non-zero value.
    std::vector<uint8_t> maskValues;
};

} // namespace Orvane::PhotoCore
