#pragma once

#include "Utils/TranslationUtil/Details/Storage.h"
#include "Utils/TranslationUtil/Details/TranslationContextImpl.h"
#include "Utils/TranslationUtil/TranslationFileReference.h"

#include <string_view>

namespace Orvane {

/// One translation file with its contexts.
class TranslationFileReference::Impl
{
public:
    void Refresh();

    std::string_view name;
    Details::Storage<TranslationContextReference::Impl, TranslationContextReference> contexts;
};

} // namespace Orvane
