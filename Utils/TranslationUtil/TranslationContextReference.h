#pragma once

#include "GlimmoraTranslationUtilExport.h"
#include "Utils/TranslationUtil/Details/Iterator.h"
#include "Utils/TranslationUtil/TranslationStringReference.h"

#include <string_view>

namespace Orvane {

/// Handle of one translation context of a translation file. Calling it with a
/// source text registers that text (or finds it) and returns its handle.
class GLIMMORATRANSLATIONUTIL_EXPORT TranslationContextReference
{
public:
    class Impl;

    explicit TranslationContextReference(Impl& impl);

    /// Registers the source text in this context, or finds it. The text is not
    /// copied: it must stay valid and unchanged for the life of the process.
    TranslationStringReference operator()(std::string_view source) const;

    std::string_view GetContextName() const;

    /// Asks the installed translators again for every string of the context.
    void RefreshTranslations() const;

    Details::Iterator<TranslationStringReference> begin() const;
    Details::Iterator<TranslationStringReference> end() const;

private:
    Impl* m_impl;
};

} // namespace Orvane
