#pragma once

#include "EffectsGlimmoraIntExport.h"

#include "Proc/Effects/Interfaces/EffectsPhotoError.h"
#include "XylException/Exception.h"

namespace Orvane::Proc {

/// The failure of a photo effect that the user can act on. The code travels
/// as an EffectsPhotoErrorInfo record in the boost::exception part; what()
/// says nothing. Thrown by effect modules, read by the editor:
/// @code
/// boost::throw_exception(Proc::EffectsPhotoException(Proc::UnluckySelection));
/// @endcode
class EFFECTSGLIMMORAINT_EXPORT EffectsPhotoException : public virtual Exception
{
public:
    /// An exception without a code.
    EffectsPhotoException();
    /// An exception carrying `code`.
    explicit EffectsPhotoException(EffectsPhotoError code);
    EffectsPhotoException(const EffectsPhotoException& other);
    EffectsPhotoException(EffectsPhotoException&& other) noexcept;
    EffectsPhotoException& operator=(const EffectsPhotoException& other);
    EffectsPhotoException& operator=(EffectsPhotoException&& other) noexcept;
    ~EffectsPhotoException() override;
};

} // namespace Orvane::Proc
