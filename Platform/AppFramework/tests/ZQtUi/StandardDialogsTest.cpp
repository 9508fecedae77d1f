#include "ZQtUi/StandardDialogs.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

using Request = Gui::StandardDialogs::Request;

class StandardDialogsTest : public ::testing::Test
{
protected:
    void TearDown() override { Gui::StandardDialogs::SetAnswerHandler(nullptr); }

    /// Answers every dialog with `paths` and keeps what it was asked.
    void AnswerWith(const QStringList& paths)
    {
        Gui::StandardDialogs::SetAnswerHandler([this, paths](const Request& request) {
            asked = request;
            return paths;
        });
    }

    Request asked;
};

TEST_F(StandardDialogsTest, OpenHandsFilesAndFoldersBackAsChosen)
{
    AnswerWith({"/photos/trip", "/photos/a.jpg"});
    const int mode = Gui::StandardDialogs::Files | Gui::StandardDialogs::Folders | Gui::StandardDialogs::Several;
    EXPECT_EQ(Gui::StandardDialogs::getOpen(nullptr, "Open Files", "/photos", "Images (*.jpg)", nullptr, mode),
              QStringList({"/photos/trip", "/photos/a.jpg"}));
    EXPECT_EQ(asked.kind, Request::Open);
    EXPECT_EQ(asked.mode, 7);
    EXPECT_EQ(asked.directory, "/photos");
}

TEST_F(StandardDialogsTest, ASingleChoiceKeepsTheFirstAnswer)
{
    AnswerWith({"/photos/a.jpg", "/photos/b.jpg"});
    EXPECT_EQ(
        Gui::StandardDialogs::getOpen(nullptr, "Open", "/photos", QString(), nullptr, Gui::StandardDialogs::Files),
        QStringList({"/photos/a.jpg"}));
    EXPECT_EQ(Gui::StandardDialogs::getOpenFileName(nullptr, "Open File", "/photos", QString()), "/photos/a.jpg");
    EXPECT_EQ(asked.kind, Request::OpenFileName);
}

TEST_F(StandardDialogsTest, CancelAndNoScreenAnswerNothing)
{
    AnswerWith({});
    EXPECT_TRUE(Gui::StandardDialogs::getExistingDirectory(nullptr, "Open Directory", "/photos").isEmpty());
    EXPECT_EQ(asked.kind, Request::ExistingDirectory);
    Gui::StandardDialogs::SetAnswerHandler(nullptr);
    // The tests run on the offscreen platform, where no dialog is shown.
    EXPECT_TRUE(Gui::StandardDialogs::getOpenFileName(nullptr, "Open File", "/photos", QString()).isEmpty());
}

} // namespace
