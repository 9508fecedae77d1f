#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreEventHandlerRegistrator.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "GlimmoraPhotoCoreExport.h"

#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace Orvane::Core {
class IProgressController;
}

namespace Orvane::PhotoUtil {
class ISerializer;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
class Settings;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class EffectsSettings;
class IPhotoCoreIO;
class IPhotoCoreTracker;
class IStatisticsEventHandler;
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
    /// What a new core opens, for which product, and where its session lives.
    struct GLIMMORAPHOTOCORE_EXPORT Initializer
    {
        std::string productId;
        std::string version;
        std::string sessionName;
        ioPath inputFile;
        /// Holds the session and the frames swapped to files.
        ioPath sessionFolder;
        /// Names of the undo engine's temporary files; may be empty.
        std::function<std::string()> nameGenerator;
        /// Registered first with the core; not owned, may be null.
        IStatisticsEventHandler* statisticsHandler = nullptr;
        /// Not owned; must outlive the core.
        const Proc::ICoreFactories* coreFactories = nullptr;
        /// The image already decoded by the caller, null when it has none.
        boost::intrusive_ptr<Proc::IDataVideo> thumbnail;
        int thumbnailValue = 0;
        /// The size to open the image at; 0 or less keeps that side (or
        /// follows the other side's scale).
        int32_t targetWidth = 0;
        int32_t targetHeight = 0;
        /// 2: the opened image counts as not saved.
        int32_t openMode = 0;
    };

    /// A new core with the image open (or its last session restored),
    /// holding the first reference. Failures to open leave as exceptions.
    static boost::intrusive_ptr<IPhotoCore> Create(const Initializer& initializer);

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
