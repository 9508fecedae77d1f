#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IVarInputEffectVideo;

/// A new edge removal for SettingsEffectEdgeRemove, the edge-removal
/// brush: across one stroke segment, the object pixels (marked in the mask)
/// darker than their cross-section's mean are recoloured toward nearby
/// anchor pixels, softened and blended into the destination by the mask.
/// Inputs: the colour source, the mask, the destination (changed in place
/// and returned).
boost::intrusive_ptr<IVarInputEffectVideo> EdgeRemoveCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
