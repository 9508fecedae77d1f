#pragma once

#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Orvane::Conf {
struct FrameInfo;
}

namespace Orvane::Core {
class PerformanceTimer;
class Property;
} // namespace Orvane::Core

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class IPhotoCoreUndo;
class PassThroughSettings;
class SettingsSave;

namespace CoreUtil {

/// Turns the image into the bytes of an encoded file, and an undo state with
/// its session description into a project archive, both in memory; the
/// caller writes them. A save in wait mode runs on the calling thread and
/// returns its event; any other is queued to the worker "Save manager" and
/// its event reaches the callback on that thread. The queue holds one
/// request: a newer one replaces a waiting one, which is dropped unreported,
/// and an event's `last` tells whether a newer save was already waiting when
/// it finished. A queued save that fails still reports, with empty data and
/// its settings, so that whoever waits for it learns that it ended.
/// @code
/// CoreUtil::SaveThreadManager saver(factories, timer, [this](ICoreEventHandler::SavedEvent event) {
///     PublishSaved(event);
/// });
/// ICoreEventHandler::SavedEvent saved = saver.Save(frame, settings, passThrough, codecProperties);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SaveThreadManager
{
public:
    typedef std::function<void(ICoreEventHandler::SavedEvent)> Callback;

    /// The longest side of the thumbnail of a JPEG file.
    static constexpr uint32_t THUMBNAIL_SIZE = 160;
    /// Attempts of the codec factory's encoder while resources are short,
    /// 50 ms apart, before the save goes on as if the encoder had failed.
    static constexpr int RESOURCE_ATTEMPTS = 100;

    /// `factories` is not owned and must outlive the manager. Returns once
    /// the worker runs.
    SaveThreadManager(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, Callback&& callback);
    /// Lets a running save finish, with its callback; a waiting one is
    /// dropped.
    ~SaveThreadManager();
    SaveThreadManager(const SaveThreadManager&) = delete;
    SaveThreadManager& operator=(const SaveThreadManager&) = delete;

    /// Encodes the frame with the codec of the settings (the codec
    /// properties are that codec's description tree, adjusted by the format
    /// settings), writes the pass-through resolution and the settings'
    /// metadata, with a thumbnail for JPEG. A synchronous save that fails
    /// throws PhotoCoreException "Cannot save image" (or the failure of the
    /// metadata); an asynchronous one returns an empty event at once.
    ICoreEventHandler::SavedEvent Save(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                       const SettingsSave& settings, const PassThroughSettings& passThrough,
                                       const Core::Property& codecProperties) const;
    /// A project archive of the undo object's frames and the session text,
    /// under the password of the session's "ProductID".
    ICoreEventHandler::SavedEvent Save(const SettingsSave& settings, std::string&& sessionText,
                                       const boost::intrusive_ptr<IPhotoCoreUndo>& undo) const;

    /// The thumbnail's size for an image: the longer side becomes
    /// THUMBNAIL_SIZE, also for smaller images, the other keeps the
    /// proportion; both rounded down to even and at least 1.
    static Conf::FrameInfo GetThumbnailSize(const Conf::FrameInfo& image);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace CoreUtil

} // namespace Orvane::PhotoCore
