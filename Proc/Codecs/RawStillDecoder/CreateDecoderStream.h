#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IEffectFactory;
class IStreamRaw;
class IStreamVideo;
} // namespace Orvane::Proc

namespace Orvane::Proc::Codec::LIBRAW {

/// The decoding stream of a new RAW decoder over a packet stream; the effect
/// factory is not used. Throws what StreamDecoderVideo::Create throws.
boost::intrusive_ptr<IStreamVideo> CreateDecoderStream(const boost::intrusive_ptr<IStreamRaw>& stream,
                                                       const boost::intrusive_ptr<const IEffectFactory>& effects);

} // namespace Orvane::Proc::Codec::LIBRAW
