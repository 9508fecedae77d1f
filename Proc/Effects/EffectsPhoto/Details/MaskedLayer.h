#pragma once

#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc::Details {

/// Makes `mask` the weight of `layer` in a later blend, once: the mask
/// becomes the layer's alpha when its format has one (through the alpha
/// inserter); otherwise the mask and the chroma-weight plane are attached as
/// the layer's first two extra planes (the inserter refuses such a layer).
void AttachMask(const boost::intrusive_ptr<ITwoInputEffectVideo>& alphaInserter,
                boost::intrusive_ptr<IDataVideo>& layer, const boost::intrusive_ptr<IDataVideo>& mask,
                const boost::intrusive_ptr<IDataVideo>& chromaWeights);

} // namespace Orvane::Proc::Details
