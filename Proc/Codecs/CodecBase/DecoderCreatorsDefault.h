#pragma once

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>

namespace Orvane::Proc {
class IDecoderCreator;
class IEffectFactory;
class IStreamRaw;
} // namespace Orvane::Proc

namespace Orvane::Proc::Codec {

/// Builds the decoding stream of a decoder plug-in over a packet stream; the
/// effect factory may be empty.
template <class TStream>
using DecoderStreamFunction = std::function<boost::intrusive_ptr<TStream>(
    const boost::intrusive_ptr<IStreamRaw>&, const boost::intrusive_ptr<const IEffectFactory>&)>;

/// A decoder creator for a codec id and implementation name that builds its
/// streams with `create`, holding the only reference. A creator without a
/// function is not available, and its Create throws
/// Proc::DecoderException "Trying to create nonexistent decoder".
/// @code
/// registrator->RegisterCreator(Proc::Codec::CreateDecoderCreator<Proc::IStreamVideo>(
///     codecId, implName, true, &CreateMyDecoderStream));
/// @endcode
template <class TStream>
boost::intrusive_ptr<IDecoderCreator> CreateDecoderCreator(const std::string& codecId, const std::string& implName,
                                                           bool autoSelectable, DecoderStreamFunction<TStream> create);

} // namespace Orvane::Proc::Codec
