#pragma once

#include "Applications/PhotoCore/Undo/TUndoImpl.h"

namespace Orvane::PhotoCore {

/// An undo stack that lives inside the steps of another stack (the mask
/// history of an editing step).
template <typename T, typename Sub>
class TUndoImplBottom : public TUndoImpl<T, Sub>
{
public:
    explicit TUndoImplBottom(FrameStorage* storage) : TUndoImpl<T, Sub>(storage) {}
};

} // namespace Orvane::PhotoCore
