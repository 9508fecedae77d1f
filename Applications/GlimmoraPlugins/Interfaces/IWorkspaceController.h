#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreIO.h"
#include "GlimmoraPluginsIntExport.h"

#include <QString>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

class QImage;

namespace Orvane {
class ioPath;
}

namespace Orvane::Core {
class IProgressController;
class Property;
} // namespace Orvane::Core

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoUtil {
class ISerializer;
}

namespace Orvane::Util {
class ImageUtils;
}

namespace Orvane::PhotoCore {
class ICoreEventHandler;
class IDebug;
class IDrawerEventHandler;
class IPhotoCoreDrawer;
class IPhotoCoreTracker;
class IPhotoCoreUndoBase;
class IStatisticsEventHandler;
class SettingsCore;
class SettingsSave;
} // namespace Orvane::PhotoCore

namespace Orvane::Glimmora {

class IDragAndDrop;
class IScalableView;
class IScene;
class WorkspaceMetadata;

/// The open image, as tools, panels and windows reach it. Its owner holds it
/// by std::shared_ptr and replaces it whenever another image is opened; users
/// get it only weakly (IWorkspaceUser) and lock it for each use.
class GLIMMORAPLUGINSINT_EXPORT IWorkspaceController
{
public:
    /// What the editor window asks for when it saves.
    struct SaveSettings
    {
        /// What a save reports to usage statistics.
        struct StatisticsSettings
        {
            /// 0 saved, 1 cancelled, anything else failed.
            int result = 0;
            /// True for a save through the editor window's save or share dialog.
            bool windowSaving = false;
            std::string formatExtension;
            std::string fileSuffix;
            uint64_t fileSize = 0;
        };

        QString fileName;
        StatisticsSettings statistics;
    };

    /// The lock file the workspace places in a document's temporary folder.
    static const QString LOCK_NAME;
    /// The preview of the edited photo the workspace writes.
    static const QString PREVIEW_NAME;

    IWorkspaceController();
    virtual ~IWorkspaceController();

    virtual IScalableView* GetView() const = 0;
    virtual IScene* GetScene() const = 0;
    virtual boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> GetGlimmoraDrawer() const = 0;
    virtual boost::intrusive_ptr<PhotoCore::IPhotoCoreUndoBase> GetUndoEngine() const = 0;
    virtual boost::intrusive_ptr<PhotoUtil::ISerializer> GetSerializeEngine() const = 0;
    /// The handler receives this image's save results and thrown exceptions.
    virtual void RegisterCoreEventHandler(PhotoCore::ICoreEventHandler* handler) = 0;
    virtual void UnregisterCoreEventHandler(PhotoCore::ICoreEventHandler* handler) = 0;
    /// The handler receives frame, undo and tool events.
    virtual void RegisterDrawerEventHandler(PhotoCore::IDrawerEventHandler* handler) = 0;
    virtual void UnregisterDrawerEventHandler(PhotoCore::IDrawerEventHandler* handler) = 0;
    /// The file the image will be saved to.
    virtual QString GetFileName() const = 0;
    /// The file the image was opened from.
    virtual QString GetOriginalFileName() const = 0;
    /// Unsaved changes exist.
    virtual bool HasChanged() const = 0;
    virtual PhotoCore::IPhotoCoreIO::SaveResult SaveOverwrite() = 0;
    /// `request` receives the complete save request.
    virtual PhotoCore::IPhotoCoreIO::SaveResult Save(const SaveSettings& settings,
                                                     PhotoCore::SettingsSave& request) = 0;
    virtual PhotoCore::IPhotoCoreIO::SaveResult Save(const SaveSettings& settings) = 0;
    virtual void SendSaveStatistics(const SaveSettings::StatisticsSettings& statistics) = 0;
    /// Stores the session so that the next start can restore it.
    virtual void SaveSession() = 0;
    virtual void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) = 0;
    virtual void SetDragAndDrop(IDragAndDrop* dragAndDrop) = 0;
    virtual ioPath GenerateTemporaryFilePath() const = 0;
    /// Reads a selection mask file: with `apply` it becomes the document's
    /// selection and null is returned, without it the mask is returned.
    virtual boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string& path, bool apply) = 0;
    /// An empty mask saves the current selection.
    virtual void SaveSelection(const std::string& path, const boost::intrusive_ptr<Proc::IDataVideo>& mask) const = 0;
    virtual const Util::ImageUtils& GetImageUtils() const = 0;
    /// The current editing state.
    virtual const PhotoCore::SettingsCore& GetFrameInfo() const = 0;
    /// The current result.
    virtual QImage GetSnapshot() const = 0;
    /// A description of the file.
    virtual Core::Property GetFileInfo() const = 0;
    virtual const Proc::ICoreFactories* GetCoreFactories() const = 0;
    virtual PhotoCore::IStatisticsEventHandler* GetStatisticsEventHandler() const = 0;
    virtual PhotoCore::IDebug* GetDebugEngine() const = 0;
    virtual const PhotoCore::IPhotoCoreIO& GetIOEngine() const = 0;
    virtual PhotoCore::IPhotoCoreIO& GetIOEngine() = 0;
    virtual const WorkspaceMetadata& GetMetadataSettings() const = 0;
    virtual WorkspaceMetadata& MetadataSettings() = 0;
    virtual PhotoCore::IPhotoCoreTracker& GetTrackerEngine() = 0;
};

} // namespace Orvane::Glimmora
