#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane::Proc {

class SettingsColorspaceConverter;

/// A video reader that can decode straight into the pixel format its caller
/// converts every frame to, sparing the caller that conversion (a whole pass
/// over a large picture). Optional: a caller looks for it on the reader with a
/// dynamic_cast.
/// @code
/// if (auto* target = dynamic_cast<Proc::IDecodeTarget*>(reader.get()))
///     target->SetDecodeTarget(converterSettings);
/// boost::intrusive_ptr<Proc::IDataVideo> frame = reader->ReadVideo();
/// converter->Process(frame); // passes a frame already in a listed format
/// @endcode
class PROCFRAMEWORK_EXPORT IDecodeTarget : public virtual IRefCountable
{
public:
    /// The conversion the caller runs on every frame it reads. The reader then
    /// gives frames in the format that conversion would choose, where its
    /// decoder writes that format itself, else as before: the converted
    /// picture is the same either way.
    virtual void SetDecodeTarget(const SettingsColorspaceConverter& conversion) = 0;

protected:
    ~IDecodeTarget() override;
};

} // namespace Orvane::Proc
