#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"

#include <QImage>

#include <vector>

namespace Orvane::Testing {

/// A workspace controller over a drawer of the test's own that keeps the
/// drawer-event handlers registered with it and nothing else. Everything
/// else answers empty; the operations that return references throw
/// std::logic_error.
class FakeWorkspaceController : public Glimmora::IWorkspaceController
{
public:
    explicit FakeWorkspaceController(boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer);
    ~FakeWorkspaceController() override;

    /// The handlers registered now, in the order they came.
    std::vector<PhotoCore::IDrawerEventHandler*> handlers;

    boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> GetGlimmoraDrawer() const override;
    void RegisterDrawerEventHandler(PhotoCore::IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(PhotoCore::IDrawerEventHandler* handler) override;

    Glimmora::IScalableView* GetView() const override;
    Glimmora::IScene* GetScene() const override;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndoBase> GetUndoEngine() const override;
    boost::intrusive_ptr<PhotoUtil::ISerializer> GetSerializeEngine() const override;
    void RegisterCoreEventHandler(PhotoCore::ICoreEventHandler* handler) override;
    void UnregisterCoreEventHandler(PhotoCore::ICoreEventHandler* handler) override;
    QString GetFileName() const override;
    QString GetOriginalFileName() const override;
    bool HasChanged() const override;
    PhotoCore::IPhotoCoreIO::SaveResult SaveOverwrite() override;
    PhotoCore::IPhotoCoreIO::SaveResult Save(const Glimmora::IWorkspaceController::SaveSettings& settings,
                                             PhotoCore::SettingsSave& request) override;
    PhotoCore::IPhotoCoreIO::SaveResult Save(const Glimmora::IWorkspaceController::SaveSettings& settings) override;
    void
    SendSaveStatistics(const Glimmora::IWorkspaceController::SaveSettings::StatisticsSettings& statistics) override;
    void SaveSession() override;
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override;
    void SetDragAndDrop(Glimmora::IDragAndDrop* dragAndDrop) override;
    ioPath GenerateTemporaryFilePath() const override;
    boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string& path, bool apply) override;
    void SaveSelection(const std::string& path, const boost::intrusive_ptr<Proc::IDataVideo>& mask) const override;
    const Util::ImageUtils& GetImageUtils() const override;
    const PhotoCore::SettingsCore& GetFrameInfo() const override;
    QImage GetSnapshot() const override;
    Core::Property GetFileInfo() const override;
    const Proc::ICoreFactories* GetCoreFactories() const override;
    PhotoCore::IStatisticsEventHandler* GetStatisticsEventHandler() const override;
    PhotoCore::IDebug* GetDebugEngine() const override;
    const PhotoCore::IPhotoCoreIO& GetIOEngine() const override;
    PhotoCore::IPhotoCoreIO& GetIOEngine() override;
    const Glimmora::WorkspaceMetadata& GetMetadataSettings() const override;
    Glimmora::WorkspaceMetadata& MetadataSettings() override;
    PhotoCore::IPhotoCoreTracker& GetTrackerEngine() override;

private:
    boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> m_drawer;
};

} // namespace Orvane::Testing
