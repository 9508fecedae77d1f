// The confirmation box that remembers its answer under a confirmation id.
#include "App/Application/Dialogs/ConfirmationAlertBox.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>

#include <memory>
#include <ostream>
#include <string>

using namespace Orvane;

namespace {

// Answers every box as a user would: optionally sets the tick, then clicks.
class ScriptedUser
{
public:
    ScriptedUser()
    {
        Util::AlertBox::SetExecHandler([this](Util::AlertBox& box) {
            ++shown;
            if (tickTo >= 0)
                box.checkBox()->setChecked(tickTo == 1);
            QAbstractButton* button = box.button(click);
            if (button == nullptr)
                return QMessageBox::NoButton;
            button->click();
            return click;
        });
    }
    ~ScriptedUser() { Util::AlertBox::SetExecHandler(Util::AlertBox::ExecHandler()); }

    QMessageBox::StandardButton click = QMessageBox::Yes;
    int tickTo = -1; // -1 leaves the tick alone, 0 clears it, 1 sets it
    int shown = 0;
};

class ConfirmationAlertBoxTest : public ::testing::Test
{
protected:
    std::unique_ptr<App::ConfirmationAlertBox> Box(const QString& id = QStringLiteral("delete_file"))
    {
        auto box = std::make_unique<App::ConfirmationAlertBox>(
            m_settings, Util::AlertBox::Question, QStringLiteral("Delete"), QStringLiteral("Delete the file?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->SetConfirmationId(id);
        return box;
    }

    bool Stored(const std::string& id) const
    {
        return m_settings->Contains("confirm/" + id + "_dont_confirm")
               || m_settings->Contains("confirm/" + id + "_answer");
    }

    std::shared_ptr<App::MemorySettingsManager> m_settings = std::make_shared<App::MemorySettingsManager>();
    ScriptedUser m_user;
};

TEST_F(ConfirmationAlertBoxTest, TickAndYesIsRememberedAndTheNextBoxAnswersAtOnce)
{
    m_user.tickTo = 1;
    m_user.click = QMessageBox::Yes;
    EXPECT_EQ(Box()->Exec(), QMessageBox::Yes);
    EXPECT_EQ(m_user.shown, 1);
    EXPECT_TRUE(m_settings->GetBool("confirm/delete_file_dont_confirm", false));
    EXPECT_EQ(m_settings->GetInt("confirm/delete_file_answer", 0), int(QMessageBox::Yes));

    auto next = Box();
    EXPECT_TRUE(next->IsDontConfirm());
    EXPECT_EQ(next->Exec(), QMessageBox::Yes);
    EXPECT_EQ(m_user.shown, 1) << "the second box must not be shown";
}

struct DecisionRow
{
    const char* name;
    int tickAfter;
    QMessageBox::StandardButton click;
    bool rememberOnReject;
    QMessageBox::StandardButtons rememberOnly;
    bool stored;
};

void PrintTo(const DecisionRow& row, std::ostream* out)
{
    *out << row.name;
}

class ConfirmationDecisionTest : public ConfirmationAlertBoxTest, public ::testing::WithParamInterface<DecisionRow>
{};

TEST_P(ConfirmationDecisionTest, ExecDecidesAsTheTableSays)
{
    const DecisionRow& row = GetParam();
    m_user.tickTo = row.tickAfter;
    m_user.click = row.click;
    auto box = Box();
    box->SetRememberOnReject(row.rememberOnReject);
    box->SetRememberOnly(row.rememberOnly);

    EXPECT_EQ(box->Exec(), row.click);
    EXPECT_EQ(m_user.shown, 1);
    EXPECT_EQ(Stored("delete_file"), row.stored);
    if (row.stored) {
        EXPECT_TRUE(m_settings->GetBool("confirm/delete_file_dont_confirm", false));
        EXPECT_EQ(m_settings->GetInt("confirm/delete_file_answer", 0), int(row.click));
    }
}

const DecisionRow kDecisions[] = {
    {"UntickedStoresNothing", 0, QMessageBox::Yes, true, {}, false},
    {"TickedRejectIsNotRemembered", 1, QMessageBox::Cancel, false, {}, false},
    {"TickedRejectWithRememberOnReject", 1, QMessageBox::Cancel, true, {}, true},
    {"TickedAcceptIsRemembered", 1, QMessageBox::Yes, false, {}, true},
    {"NoIsNotARejectingButton", 1, QMessageBox::No, false, {}, true},
    {"RememberOnlyHoldingTheButton", 1, QMessageBox::Yes, false, QMessageBox::Yes, true},
    {"RememberOnlyLackingTheButton", 1, QMessageBox::No, false, QMessageBox::Yes, false},
    {"RememberOnlyLackingARejectButton", 1, QMessageBox::Cancel, true, QMessageBox::Yes, false},
};

INSTANTIATE_TEST_SUITE_P(Table, ConfirmationDecisionTest, ::testing::ValuesIn(kDecisions), Testing::RowName());

TEST_F(ConfirmationAlertBoxTest, AForcedAnswerIsStoredButTheClickIsReturned)
{
    m_user.tickTo = 1;
    m_user.click = QMessageBox::Yes;
    auto box = Box();
    box->SetForceSaveAnswer(QMessageBox::No);
    EXPECT_EQ(box->Exec(), QMessageBox::Yes);
    EXPECT_EQ(m_settings->GetInt("confirm/delete_file_answer", 0), int(QMessageBox::No));
    EXPECT_EQ(Box()->Exec(), QMessageBox::No);
    EXPECT_EQ(m_user.shown, 1);
}

TEST_F(ConfirmationAlertBoxTest, DontConfirmSetByHandReturnsTheStoredAnswerOrNone)
{
    auto box = Box();
    box->SetDontConfirm(true);
    EXPECT_EQ(box->Exec(), QMessageBox::NoButton);
    EXPECT_EQ(m_user.shown, 0);
    EXPECT_FALSE(Stored("delete_file"));
}

TEST_F(ConfirmationAlertBoxTest, ResetAsksAgainFromTheNextBoxOn)
{
    m_user.tickTo = 1;
    Box()->Exec();
    auto box = Box();
    box->Reset();
    EXPECT_FALSE(m_settings->GetBool("confirm/delete_file_dont_confirm", true));
    EXPECT_EQ(m_settings->GetInt("confirm/delete_file_answer", 0), int(QMessageBox::Yes));
    EXPECT_TRUE(box->IsDontConfirm()) << "this box keeps its tick";
    EXPECT_EQ(box->Exec(), QMessageBox::Yes);
    EXPECT_EQ(m_user.shown, 1);

    m_user.tickTo = 0;
    m_user.click = QMessageBox::No;
    EXPECT_EQ(Box()->Exec(), QMessageBox::No);
    EXPECT_EQ(m_user.shown, 2);
}

TEST_F(ConfirmationAlertBoxTest, UntickingBeforeAnsweringLeavesTheStoredValues)
{
    m_settings->SetBool("confirm/delete_file_dont_confirm", true);
    m_settings->SetInt("confirm/delete_file_answer", QMessageBox::Yes);
    auto box = Box();
    box->SetDontConfirm(false);
    m_user.click = QMessageBox::No;
    EXPECT_EQ(box->Exec(), QMessageBox::No);
    EXPECT_TRUE(m_settings->GetBool("confirm/delete_file_dont_confirm", false));
    EXPECT_EQ(m_settings->GetInt("confirm/delete_file_answer", 0), int(QMessageBox::Yes));
}

TEST_F(ConfirmationAlertBoxTest, IdsKeepTheirAnswersApart)
{
    m_user.tickTo = 1;
    Box(QStringLiteral("delete_file"))->Exec();
    m_user.tickTo = -1;
    EXPECT_FALSE(Box(QStringLiteral("overwrite"))->IsDontConfirm());
    EXPECT_FALSE(Box(QString())->IsDontConfirm());
    m_user.tickTo = 1;
    m_user.click = QMessageBox::No;
    Box(QString())->Exec();
    EXPECT_EQ(m_settings->GetInt("confirm/_answer", 0), int(QMessageBox::No));
    EXPECT_TRUE(m_settings->GetBool("confirm/_dont_confirm", false));
}

TEST_F(ConfirmationAlertBoxTest, TheCheckBoxIsPartOfTheMessageBox)
{
    auto box = Box();
    QCheckBox* check = box->checkBox();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->objectName(), QStringLiteral("dontConfirmCheckBox"));
    EXPECT_EQ(box->GetConfirmationText(), QStringLiteral("Don't show this again"));
    EXPECT_EQ(check->parent() != nullptr, true);
    EXPECT_FALSE(box->IsDontConfirm());
    box->SetConfirmationText(QStringLiteral("Always"));
    EXPECT_EQ(check->text(), QStringLiteral("Always"));
    EXPECT_EQ(box->GetConfirmationId(), QStringLiteral("delete_file"));
    EXPECT_STREQ(box->metaObject()->className(), "Orvane::App::ConfirmationAlertBox");
    EXPECT_FALSE(box->RememberOnReject());
    EXPECT_EQ(box->RememberOnly(), QMessageBox::StandardButtons());
}

TEST_F(ConfirmationAlertBoxTest, WithoutASettingsManagerNothingIsRemembered)
{
    m_user.tickTo = 1;
    App::ConfirmationAlertBox box(nullptr, Util::AlertBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                                  QMessageBox::Yes | QMessageBox::No);
    box.SetConfirmationId(QStringLiteral("delete_file"));
    EXPECT_FALSE(box.IsDontConfirm());
    EXPECT_EQ(box.Exec(), QMessageBox::Yes);
}

} // namespace
