#pragma once

#include "GlimmoraUtilExport.h"

#include "Utils/TranslationUtil/TranslationStringReference.h"

#include <cstdint>

namespace Orvane::Glimmora {

/// The user's message for an error code, one table per kind of code that an
/// exception can carry; callers ask in the order the methods are declared.
/// Null when the table has no row for the code. The texts keep their "%1",
/// which the caller fills.
struct GLIMMORAUTIL_EXPORT ErrorTexts
{
    /// Proc::TranscodingErrors of the media framework.
    static const TranslationStringReference* ForTranscoding(int32_t code);
    /// PhotoCore::PhotoCoreError of the editor core.
    static const TranslationStringReference* ForCore(int32_t code);
    /// Proc::EffectsPhotoError of the photo effects.
    static const TranslationStringReference* ForPhotoEffect(int32_t code);
    /// Proc::Neural::NeuralError of the neural inference.
    static const TranslationStringReference* ForNeural(int32_t code);
};

} // namespace Orvane::Glimmora
