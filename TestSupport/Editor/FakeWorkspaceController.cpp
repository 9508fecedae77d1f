#include "TestSupport/Editor/FakeWorkspaceController.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "ProcBridge/IDataVideo.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::Testing {

FakeWorkspaceController::FakeWorkspaceController(boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer)
    : m_drawer(std::move(drawer))
{
}

FakeWorkspaceController::~FakeWorkspaceController() = default;

boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> FakeWorkspaceController::GetGlimmoraDrawer() const
{
    return m_drawer;
}

void FakeWorkspaceController::RegisterDrawerEventHandler(PhotoCore::IDrawerEventHandler* handler)
{
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
        handlers.push_back(handler);
}

void FakeWorkspaceController::UnregisterDrawerEventHandler(PhotoCore::IDrawerEventHandler* handler)
{
    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
}

Glimmora::IScalableView* FakeWorkspaceController::GetView() const
{
    return {};
}

Glimmora::IScene* FakeWorkspaceController::GetScene() const
{
    return {};
}

boost::intrusive_ptr<PhotoCore::IPhotoCoreUndoBase> FakeWorkspaceController::GetUndoEngine() const
{
    return {};
}

boost::intrusive_ptr<PhotoUtil::ISerializer> FakeWorkspaceController::GetSerializeEngine() const
{
    return {};
}

void FakeWorkspaceController::RegisterCoreEventHandler(PhotoCore::ICoreEventHandler* handler)
{
}

void FakeWorkspaceController::UnregisterCoreEventHandler(PhotoCore::ICoreEventHandler* handler)
{
}

QString FakeWorkspaceController::GetFileName() const
{
    return {};
}

QString FakeWorkspaceController::GetOriginalFileName() const
{
    return {};
}

bool FakeWorkspaceController::HasChanged() const
{
    return {};
}

PhotoCore::IPhotoCoreIO::SaveResult FakeWorkspaceController::SaveOverwrite()
{
    return {};
}

PhotoCore::IPhotoCoreIO::SaveResult
FakeWorkspaceController::Save(const Glimmora::IWorkspaceController::SaveSettings& settings,
                              PhotoCore::SettingsSave& request)
{
    return {};
}

PhotoCore::IPhotoCoreIO::SaveResult
FakeWorkspaceController::Save(const Glimmora::IWorkspaceController::SaveSettings& settings)
{
    return {};
}

void FakeWorkspaceController::SendSaveStatistics(
    const Glimmora::IWorkspaceController::SaveSettings::StatisticsSettings& statistics)
{
}

void FakeWorkspaceController::SaveSession()
{
}

void FakeWorkspaceController::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
}

void FakeWorkspaceController::SetDragAndDrop(Glimmora::IDragAndDrop* dragAndDrop)
{
}

ioPath FakeWorkspaceController::GenerateTemporaryFilePath() const
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeWorkspaceController::LoadSelection(const std::string& path, bool apply)
{
    return {};
}

void FakeWorkspaceController::SaveSelection(const std::string& path,
                                            const boost::intrusive_ptr<Proc::IDataVideo>& mask) const
{
}

const Util::ImageUtils& FakeWorkspaceController::GetImageUtils() const
{
    throw std::logic_error("FakeWorkspaceController: GetImageUtils is not faked");
}

const PhotoCore::SettingsCore& FakeWorkspaceController::GetFrameInfo() const
{
    throw std::logic_error("FakeWorkspaceController: GetFrameInfo is not faked");
}

QImage FakeWorkspaceController::GetSnapshot() const
{
    return {};
}

Core::Property FakeWorkspaceController::GetFileInfo() const
{
    return {};
}

const Proc::ICoreFactories* FakeWorkspaceController::GetCoreFactories() const
{
    return {};
}

PhotoCore::IStatisticsEventHandler* FakeWorkspaceController::GetStatisticsEventHandler() const
{
    return {};
}

PhotoCore::IDebug* FakeWorkspaceController::GetDebugEngine() const
{
    return {};
}

const PhotoCore::IPhotoCoreIO& FakeWorkspaceController::GetIOEngine() const
{
    throw std::logic_error("FakeWorkspaceController: GetIOEngine is not faked");
}

PhotoCore::IPhotoCoreIO& FakeWorkspaceController::GetIOEngine()
{
    throw std::logic_error("FakeWorkspaceController: GetIOEngine is not faked");
}

const Glimmora::WorkspaceMetadata& FakeWorkspaceController::GetMetadataSettings() const
{
    throw std::logic_error("FakeWorkspaceController: GetMetadataSettings is not faked");
}

Glimmora::WorkspaceMetadata& FakeWorkspaceController::MetadataSettings()
{
    throw std::logic_error("FakeWorkspaceController: MetadataSettings is not faked");
}

PhotoCore::IPhotoCoreTracker& FakeWorkspaceController::GetTrackerEngine()
{
    throw std::logic_error("FakeWorkspaceController: GetTrackerEngine is not faked");
}

} // namespace Orvane::Testing
