#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new bokeh blur for SettingsEffectBlurBokeh: the photo convolved with a
/// bokeh shape (from the stock generator, sized to the photo) on a copy of
/// at most 512 x 512 pixels, bright samples boosted so that highlights turn
/// into copies of the shape; enlarged back, with the unblurred photo laid
/// over its dark and middle tones by the strength.
boost::intrusive_ptr<IOneInputEffectVideo> BlurBokehCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
