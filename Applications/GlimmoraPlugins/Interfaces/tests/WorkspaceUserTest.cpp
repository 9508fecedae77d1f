#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"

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

using FakeController = Testing::MockWorkspaceController;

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
