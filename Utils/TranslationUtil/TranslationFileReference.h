#pragma once

#include "GlimmoraTranslationUtilExport.h"
#include "Utils/TranslationUtil/Details/Iterator.h"
#include "Utils/TranslationUtil/TranslationContextReference.h"

#include <string_view>

namespace Orvane {

/// Handle of one registered translation file and its contexts.
class GLIMMORATRANSLATIONUTIL_EXPORT TranslationFileReference
{
public:
    class Impl;

    explicit TranslationFileReference(Impl& impl);

    /// Registers the context in this file, or finds it. The name is not copied.
    TranslationContextReference AddContext(std::string_view name) const;

    std::string_view GetFileName() const;

    void RefreshTranslations() const;

    Details::Iterator<TranslationContextReference> begin() const;
    Details::Iterator<TranslationContextReference> end() const;

private:
    Impl* m_impl;
};

} // namespace Orvane
