#include "MailDialogKit/EmailDialog.h"
#include "MailDialogKit/EmailDialogCreator.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Orvane;

namespace {

class RecordingDialog : public App::AbstractEmailDialog
{
public:
    explicit RecordingDialog(int& runs) : m_runs(runs) {}
    void Run() override { ++m_runs; }

private:
    int& m_runs;
};

TEST(EmailDialogTest, OkStoresTheAddressAndTheConfirmation)
{
    auto settings = std::make_shared<App::MemorySettingsManager>();
    App::EmailDialog dialog(settings, nullptr);
    auto* address = dialog.findChild<QLineEdit*>("address");
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(address, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    address->setText("user@example");
    EXPECT_FALSE(ok->isEnabled());
    address->setText(" user@example.com ");
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings->GetString("UserEmail", ""), "user@example.com");
    EXPECT_EQ(settings->GetString("isConfirmed", ""), "1");
}

TEST(EmailDialogTest, CancelStoresNothing)
{
    auto settings = std::make_shared<App::MemorySettingsManager>();
    App::EmailDialog dialog(settings, nullptr);
    dialog.findChild<QLineEdit*>("address")->setText("user@example.com");
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(settings->Contains("UserEmail"));
    EXPECT_FALSE(settings->Contains("isConfirmed"));
}

TEST(EmailDialogCreatorTest, ReplacedFactoryMakesTheDialogUntilRestored)
{
    auto settings = std::make_shared<App::MemorySettingsManager>();
    int runs = 0;
    auto previous = App::EmailDialogCreator::SetFactory(
        [&runs](const auto&, const auto&, QWidget*) { return std::make_unique<RecordingDialog>(runs); });
    App::EmailDialogCreator creator;
    auto dialog = creator.Create(settings, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->Run();
    EXPECT_EQ(runs, 1);

    App::EmailDialogCreator::SetFactory(previous);
    EXPECT_NE(dynamic_cast<App::EmailDialog*>(creator.Create(settings, nullptr, nullptr).get()), nullptr);
    EXPECT_EQ(creator.Create(nullptr, nullptr, nullptr), nullptr);
}

} // namespace
