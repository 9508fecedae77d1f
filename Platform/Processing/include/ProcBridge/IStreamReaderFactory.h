#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Proc {

class IStreamRaw;
class IStreamVideo;

/// Makes the reader of a packet stream: the decoding stream of the decoder
/// registered for the stream's codec id. Safe to use from several threads.
/// @code
/// boost::intrusive_ptr<Proc::IStreamRaw> raw = Proc::OpenStreamRaw(path, MEDIA_TYPE_VIDEO);
/// boost::intrusive_ptr<Proc::IStreamVideo> reader =
///     factories->GetStreamReaderFactory()->CreateVideoReader(raw, std::string());
/// reader->Seek(0, nullptr);
/// boost::intrusive_ptr<Proc::IDataVideo> frame = reader->ReadVideo();
/// @endcode
class PROCFRAMEWORK_EXPORT IStreamReaderFactory : public virtual IRefCountable
{
public:
    /// A video stream decoding `stream`. An empty `implName` picks the
    /// preferred decoder of the codec id (IMediaPluginRegistrator::SetPreference);
    /// another name asks for that implementation. Throws
    /// Proc::DecoderException "Decoder not found" (with TagCodecID and
    /// TagCodecImlp) when none fits, and passes the decoder creator's
    /// failures on.
    virtual boost::intrusive_ptr<IStreamVideo> CreateVideoReader(const boost::intrusive_ptr<IStreamRaw>& stream,
                                                                 const std::string& implName) const = 0;

protected:
    ~IStreamReaderFactory() override;
};

} // namespace Orvane::Proc
