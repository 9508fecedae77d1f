#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// One level of effect lists being read on this thread. Reading a list opens
/// a level for as long as it reads its effects, and an effect that holds lists
/// opens more: the level past EffectSettings::MAX_LIST_NESTING throws
/// PhotoCore::PhotoCoreException instead of recursing on.
class GLIMMORAPHOTOCORE_EXPORT EffectListNesting
{
public:
    EffectListNesting();
    ~EffectListNesting();

    EffectListNesting(const EffectListNesting&) = delete;
    EffectListNesting& operator=(const EffectListNesting&) = delete;
};

} // namespace Orvane::PhotoCore
