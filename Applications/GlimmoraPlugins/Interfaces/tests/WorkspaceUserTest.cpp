#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"

#include <QImage>

#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using SaveResult = PhotoCore::IPhotoCoreIO::SaveResult;

class FakeController : public IWorkspaceController
{
public:
    MOCK_METHOD(IScalableView*, GetView, (), (const, override));
    MOCK_METHOD(IScene*, GetScene, (), (const, override));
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
    MOCK_METHOD(SaveResult, SaveOverwrite, (), (override));
    MOCK_METHOD(SaveResult, Save, (const SaveSettings&, PhotoCore::SettingsSave&), (override));
    MOCK_METHOD(SaveResult, Save, (const SaveSettings&), (override));
    MOCK_METHOD(void, SendSaveStatistics, (const SaveSettings::StatisticsSettings&), (override));
    MOCK_METHOD(void, SaveSession, (), (override));
    MOCK_METHOD(void, SetProgressController, (const boost::intrusive_ptr<Core::IProgressController>&), (override));
    MOCK_METHOD(void, SetDragAndDrop, (IDragAndDrop*), (override));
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
    MOCK_METHOD(const WorkspaceMetadata&, GetMetadataSettings, (), (const, override));
    MOCK_METHOD(WorkspaceMetadata&, MetadataSettings, (), (override));
    MOCK_METHOD(PhotoCore::IPhotoCoreTracker&, GetTrackerEngine, (), (override));
};

class User : public IWorkspaceUser
{
public:
    using IWorkspaceUser::GetWorkspaceController;
};

TEST(WorkspaceUserTest, WithoutAControllerOnlyARequiredOneFails)
{
    const User user;
    EXPECT_EQ(user.GetWorkspaceController(false), nullptr);
    try {
        user.GetWorkspaceController(true);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The WorkspaceController is not defined.");
    }
}

TEST(WorkspaceUserTest, UsersLoseTheControllerWhenItsOwnerDropsIt)
{
    auto owner = std::make_shared<FakeController>();
    User user;
    user.SetWorkspaceController(owner);
    const User copy = user;
    EXPECT_EQ(user.GetWorkspaceController(true), owner);
    EXPECT_EQ(copy.GetWorkspaceController(true), owner);

    owner.reset();
    EXPECT_EQ(user.GetWorkspaceController(false), nullptr);
    EXPECT_EQ(copy.GetWorkspaceController(false), nullptr);
    EXPECT_THROW(user.GetWorkspaceController(true), std::logic_error);
}

TEST(WorkspaceUserTest, ACopyKeepsItsControllerWhenTheOriginalGetsAnother)
{
    const auto first = std::make_shared<FakeController>();
    const auto second = std::make_shared<FakeController>();
    User user;
    user.SetWorkspaceController(first);
    User copy;
    copy = user;
    user.SetWorkspaceController(second);
    EXPECT_EQ(user.GetWorkspaceController(true), second);
    EXPECT_EQ(copy.GetWorkspaceController(true), first);
}

} // namespace
