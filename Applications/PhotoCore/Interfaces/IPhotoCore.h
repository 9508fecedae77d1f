#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreEventHandlerRegistrator.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class IProgressController;
}

namespace Orvane::PhotoUtil {
class ISerializer;
}

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::PhotoCore {

class EffectsSettings;
class IPhotoCoreIO;
class IPhotoCoreTracker;
class SettingsCore;

/// The editor core of one image: its drawing interface, its undo history, its
/// files and its events, in one reference-counted object.
///
/// It also holds the rules by which the state of the next undo step is built
/// from the current one; the engine and the painters share them so that every
/// road to a new step agrees.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCore : public IPhotoCoreEventHandlerRegistrator,
                                            public virtual IPhotoCoreDrawer,
                                            public virtual IPhotoCoreUndoBase
{
public:
    IPhotoCore();
    IPhotoCore(const IPhotoCore& other);
    IPhotoCore& operator=(const IPhotoCore& other);

    /// Replaces the settings of the converter that brings frames into the
    /// working format.
    virtual void SetWorkingFormatSettings(const Proc::Settings& settings) = 0;
    /// Receives the progress of the core's long operations.
    virtual void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) = 0;
    /// A serializer over the core's user-interface property tree.
    virtual boost::intrusive_ptr<PhotoUtil::ISerializer> GetSerializeEngine() = 0;
    virtual IPhotoCoreEventHandlerRegistrator& GetEventHandlerRegistrator() = 0;
    virtual const IPhotoCoreIO& GetIOEngine() const = 0;
    virtual IPhotoCoreIO& GetIOEngine() = 0;
    virtual IPhotoCoreTracker& GetTrackerEngine() = 0;
    /// Resets the text offsets of every shape.
    virtual void ForwardToShapeHistory() = 0;

    /// The state after the whole requested state is applied to the current
    /// one: the requested effects, and its resolution and background where it
    /// has them (a clone of the background); never a custom frame, since a
    /// made-up frame belongs to the step that made it; the current frame
    /// source. Neither argument changes.
    static SettingsCore PrepareFrameInfo(const SettingsCore& current, const SettingsCore& requested);
    /// The current state with the effects replaced by clones of the given
    /// ones; everything else, the custom frame included, stays.
    static SettingsCore PrepareFrameInfo(const SettingsCore& current, const EffectsSettings& effects);

protected:
    ~IPhotoCore() override;
};

} // namespace Orvane::PhotoCore
