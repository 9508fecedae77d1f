#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new face thinning for SettingsEffectFaceThinning: builds a band of cells
/// along the face outline and resamples each cell so that the outline moves
/// inward (a positive strength) or outward (a negative one), continuously
/// across the cells. Only the colour bytes of the pixels inside the cells
/// change; alpha stays. Frames of packed three- or four-byte formats are
/// changed in place; others go through BGRA and come back as a new frame.
boost::intrusive_ptr<IOneInputEffectVideo> FaceThinningCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
