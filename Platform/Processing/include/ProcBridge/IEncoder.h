#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
class IBlob;
}

namespace Orvane::Core {
class Property;
}

namespace Orvane::Proc {

/// Where an encoder puts what it encoded.
class PROCFRAMEWORK_EXPORT IEncoderOutput : public virtual IRefCountable
{
public:
    /// The encoded file of the last run; empty before the first.
    virtual boost::intrusive_ptr<IBlob> GetBlob() const = 0;

protected:
    ~IEncoderOutput() override;
};

/// An encoder over a video stream, made by ICodecFactory::CreateEncoder.
/// @code
/// boost::intrusive_ptr<Proc::IEncoder> encoder = factories->GetCodecFactory()->CreateEncoder(stream, codecProperties);
/// boost::intrusive_ptr<Proc::IEncoderOutput> output = encoder->GetOutput();
/// encoder->Run();
/// boost::intrusive_ptr<IBlob> file = output->GetBlob();
/// @endcode
class PROCFRAMEWORK_EXPORT IEncoder : public virtual IRefCountable
{
public:
    virtual boost::intrusive_ptr<IEncoderOutput> GetOutput() const = 0;
    /// Encodes the next frame of the stream into the output (a still-image
    /// codec writes one file per frame) and returns what it did: the child
    /// "frames" holds the number of frames encoded, 0 at the end of the
    /// stream. Throws Core::NotEnoughResource when memory ran short (a later
    /// run may succeed) and Proc::ProcException when the frame cannot be
    /// encoded.
    virtual Core::Property Run() = 0;

protected:
    ~IEncoder() override;
};

} // namespace Orvane::Proc
