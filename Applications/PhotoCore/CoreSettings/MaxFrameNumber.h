#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The larger of two frame numbers, where 4294967295 stands for no frame: the
/// undo stacks start from 4294967295 and fold the frame numbers of their steps
/// in, so that the result is the largest number in use, or 4294967295 when
/// none is.
GLIMMORAPHOTOCORE_EXPORT unsigned int MaxFrameNumber(unsigned int a, unsigned int b);

} // namespace Orvane::PhotoCore
