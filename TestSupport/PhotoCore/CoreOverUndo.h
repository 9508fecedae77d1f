#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Testing {

/// An editor core over an undo engine the test made, so that the core's own
/// operations are tested apart from opening images and reading sessions.
class CoreOverUndo final : public PhotoCore::PhotoCoreImpl
{
public:
    CoreOverUndo(const PhotoCore::IPhotoCore::Initializer& initializer,
                 const boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>& undo);

protected:
    ~CoreOverUndo() override;
};

} // namespace Orvane::Testing
