#pragma once

#include "Utils/TranslationUtil/Details/Storage.h"
#include "Utils/TranslationUtil/Details/TranslationStringImpl.h"
#include "Utils/TranslationUtil/TranslationContextReference.h"

#include <string_view>

namespace Orvane {

/// One context of a translation file with its source texts.
class TranslationContextReference::Impl
{
public:
    void Refresh();

    std::string_view name;
    Details::Storage<TranslationStringReference::Impl, TranslationStringReference> strings;
};

} // namespace Orvane
