#include "TestSupport/PhotoCore/CoreOverUndo.h"

namespace Orvane::Testing {

CoreOverUndo::CoreOverUndo(const PhotoCore::IPhotoCore::Initializer& initializer,
                           const boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>& undo)
    : PhotoCoreImpl(initializer, undo)
{
}

CoreOverUndo::~CoreOverUndo() = default;

} // namespace Orvane::Testing
