#pragma once

#include "GlimmoraTranslationUtilExport.h"
#include "Utils/TranslationUtil/Details/Iterator.h"
#include "Utils/TranslationUtil/TranslationFileReference.h"

#include <string_view>

namespace Orvane {

/// Handle of the one translation registry of the process. Modules register
/// their files, contexts and source texts while their static data is
/// initialised, in any order relative to this library:
/// @code
/// static const auto kFile = TranslationGlobalStorageReference::GetInstance().AddFile("Glimmora");
/// static const auto kContext = kFile.AddContext("SaveDialog");
/// static const auto kTitle = kContext("Save image");
/// @endcode
/// The application refreshes the registry once its translators are installed;
/// from then on every handle reads its translation.
class GLIMMORATRANSLATIONUTIL_EXPORT TranslationGlobalStorageReference
{
public:
    class Impl;

    explicit TranslationGlobalStorageReference(Impl& impl);

    /// The registry, created on the first call.
    static TranslationGlobalStorageReference GetInstance();

    /// Registers the translation file, or finds it. The name is not copied.
    TranslationFileReference AddFile(std::string_view name) const;

    /// Asks the installed translators again for every registered string. Does
    /// nothing while no application object exists.
    void RefreshTranslations() const;

    Details::Iterator<TranslationFileReference> begin() const;
    Details::Iterator<TranslationFileReference> end() const;

private:
    Impl* m_impl;
};

} // namespace Orvane
