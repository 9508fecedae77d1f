#pragma once

#include "Utils/TranslationUtil/TranslationStringReference.h"

#include <QString>

#include <string_view>

namespace Orvane {

/// One registered source text and its cached translation (null until a
/// refresh reaches it).
class TranslationStringReference::Impl
{
public:
    std::string_view name;
    QString translated;
};

} // namespace Orvane
