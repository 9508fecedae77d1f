#pragma once

#include "Utils/TranslationUtil/Details/Storage.h"
#include "Utils/TranslationUtil/Details/TranslationFileImpl.h"
#include "Utils/TranslationUtil/TranslationGlobalStorageReference.h"

namespace Orvane {

/// The registry's storage of translation files.
class TranslationGlobalStorageReference::Impl
{
public:
    void Refresh();

    Details::Storage<TranslationFileReference::Impl, TranslationFileReference> files;
};

} // namespace Orvane
