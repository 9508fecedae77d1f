#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IVarInputEffectVideo;

/// A new cutter for SettingsEffectCutter: run on a list whose first frame is
/// the source, it leaves the overlapping tiles of the source in the list, row
/// by row, and answers an empty result. The source is padded on the right and
/// at the bottom until the tiles cover it exactly. The tiles are views that
/// share pixels (with the padded copy, or with the source when it needed no
/// padding): users read them and never write into them.
boost::intrusive_ptr<IVarInputEffectVideo> CutterCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
