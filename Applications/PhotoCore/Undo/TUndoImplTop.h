#pragma once

#include "Applications/PhotoCore/Undo/TUndoImpl.h"

namespace Orvane::PhotoCore {

/// An undo stack that is itself a participant of the undo manager (the
/// engine's settings stack, a shape's stack).
template <typename T, typename Sub>
class TUndoImplTop : public TUndoImpl<T, Sub>
{
public:
    explicit TUndoImplTop(FrameStorage* storage) : TUndoImpl<T, Sub>(storage) {}
};

} // namespace Orvane::PhotoCore
