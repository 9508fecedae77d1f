#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <QImage>

#include <gmock/gmock.h>

namespace Orvane::Testing {

/// A workspace controller whose every operation is a gMock method, for the
/// users of the controller (panels, tools, handlers) under test.
/// @code
/// auto controller = std::make_shared<::testing::NiceMock<Testing::MockWorkspaceController>>();
/// ON_CALL(*controller, GetStatisticsEventHandler()).WillByDefault(::testing::Return(&statistics));
/// @endcode
class MockWorkspaceController : public Glimmora::IWorkspaceController
{
public:
    MOCK_METHOD(Glimmora::IScalableView*, GetView, (), (const, override));
    MOCK_METHOD(Glimmora::IScene*, GetScene, (), (const, override));
    MOCK_METHOD(boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>, GetGlimmoraDrawer, (), (const, override));
    MOCK_METHOD(boost::intrusive_ptr<PhotoCore::IPhotoCoreUndoBase>, GetUndoEngine, (), (const, override));
    MOCK_METHOD(boost::intrusive_ptr<PhotoUtil::ISerializer>, GetSerializeEngine, (), (const, override));
    MOCK_METHOD(void, RegisterCoreEventHandler, (PhotoCore::ICoreEventHandler*), (override));
    MOCK_METHOD(void, UnregisterCoreEventHandler, (PhotoCore::ICoreEventHandler*), (override));
    MOCK_METHOD(void, RegisterDrawerEventHandler, (PhotoCore::IDrawerEventHandler*), (override));
    MOCK_METHOD(void, UnregisterDrawerEventHandler, (PhotoCore::IDrawerEventHandler*), (override));
    MOCK_METHOD(QString, GetFileName, (), (const, override));
    MOCK_METHOD(QString, GetOriginalFileName, (), (const, override));
    MOCK_METHOD(bool, HasChanged, (), (const, override));
    MOCK_METHOD(PhotoCore::IPhotoCoreIO::SaveResult, SaveOverwrite, (), (override));
    MOCK_METHOD(PhotoCore::IPhotoCoreIO::SaveResult, Save, (const SaveSettings&, PhotoCore::SettingsSave&), (override));
    MOCK_METHOD(PhotoCore::IPhotoCoreIO::SaveResult, Save, (const SaveSettings&), (override));
    MOCK_METHOD(void, SendSaveStatistics, (const SaveSettings::StatisticsSettings&), (override));
    MOCK_METHOD(void, SaveSession, (), (override));
    MOCK_METHOD(void, SetProgressController, (const boost::intrusive_ptr<Core::IProgressController>&), (override));
    MOCK_METHOD(void, SetDragAndDrop, (Glimmora::IDragAndDrop*), (override));
    MOCK_METHOD(ioPath, GenerateTemporaryFilePath, (), (const, override));
    MOCK_METHOD(boost::intrusive_ptr<Proc::IDataVideo>, LoadSelection, (const std::string&, bool), (override));
    MOCK_METHOD(void, SaveSelection, (const std::string&, const boost::intrusive_ptr<Proc::IDataVideo>&),
                (const, override));
    MOCK_METHOD(const Util::ImageUtils&, GetImageUtils, (), (const, override));
    MOCK_METHOD(const PhotoCore::SettingsCore&, GetFrameInfo, (), (const, override));
    MOCK_METHOD(QImage, GetSnapshot, (), (const, override));
    MOCK_METHOD(Core::Property, GetFileInfo, (), (const, override));
    MOCK_METHOD(const Proc::ICoreFactories*, GetCoreFactories, (), (const, override));
    MOCK_METHOD(PhotoCore::IStatisticsEventHandler*, GetStatisticsEventHandler, (), (const, override));
    MOCK_METHOD(PhotoCore::IDebug*, GetDebugEngine, (), (const, override));
    MOCK_METHOD(const PhotoCore::IPhotoCoreIO&, GetIOEngine, (), (const, override));
    MOCK_METHOD(PhotoCore::IPhotoCoreIO&, GetIOEngine, (), (override));
    MOCK_METHOD(const Glimmora::WorkspaceMetadata&, GetMetadataSettings, (), (const, override));
    MOCK_METHOD(Glimmora::WorkspaceMetadata&, MetadataSettings, (), (override));
    MOCK_METHOD(PhotoCore::IPhotoCoreTracker&, GetTrackerEngine, (), (override));
};

} // namespace Orvane::Testing
