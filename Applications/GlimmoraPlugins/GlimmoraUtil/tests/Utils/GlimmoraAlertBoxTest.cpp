#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GlimmoraAlertBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "TestSupport/Basics/RowName.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using Buttons = std::vector<QMessageBox::StandardButton>;

/// Answers every box with what `answer` does to it, for one test.
class Answer
{
public:
    explicit Answer(Util::AlertBox::ExecHandler answer) { m_previous = Util::AlertBox::SetExecHandler(answer); }
    ~Answer() { Util::AlertBox::SetExecHandler(m_previous); }

private:
    Util::AlertBox::ExecHandler m_previous;
};

QStringList VisibleCaptions(const QMessageBox& box)
{
    QStringList captions;
    for (QAbstractButton* button : box.buttons())
        if (!button->isHidden())
            captions << button->text();
    return captions;
}

struct SpacingRow
{
    std::string name;
    QMessageBox::StandardButtons standard;
    Buttons listed;
    bool spaced;
    QStringList captions;
};

class AlertBoxSpacingTest : public ::testing::TestWithParam<SpacingRow>
{};

TEST_P(AlertBoxSpacingTest, MoreThanTwoButtonsAreSpacedWide)
{
    const SpacingRow& row = GetParam();
    GlimmoraAlertBox box(Util::AlertBox::Question, "Text", row.standard, nullptr, Qt::Dialog);
    StyleAlertBox(box, row.listed, QMessageBox::NoButton);
    EXPECT_EQ(box.property("customSpacing").toBool(), row.spaced);
    if (!row.captions.isEmpty())
        EXPECT_EQ(VisibleCaptions(box), row.captions);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AlertBoxSpacingTest,
    ::testing::Values(
        SpacingRow{"YesNoCancelConstructed", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, {}, true, {}},
        SpacingRow{"OkCancelConstructed", QMessageBox::Ok | QMessageBox::Cancel, {}, false, {}},
        SpacingRow{"YesNoListed", QMessageBox::NoButton, {QMessageBox::Yes, QMessageBox::No}, false, {"Yes", "No"}},
        SpacingRow{"SaveDiscardCancelListed",
                   QMessageBox::NoButton,
                   {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel},
                   true,
                   {"Save", "Discard", "Cancel"}},
        SpacingRow{"OkIsSkipped",
                   QMessageBox::NoButton,
                   {QMessageBox::Save, QMessageBox::Ok, QMessageBox::Cancel},
                   false,
                   {"Save", "Cancel"}}),
    Testing::RowName());

// The theme's rules select the buttons by these properties.
TEST(GlimmoraAlertBoxTest, ButtonsCarryTheirThemeProperties)
{
    GlimmoraAlertBox box(Util::AlertBox::Question, "Text", QMessageBox::NoButton, nullptr, Qt::Dialog);
    StyleAlertBox(box, {QMessageBox::Save, QMessageBox::Yes, QMessageBox::Apply, QMessageBox::No},
                  QMessageBox::NoButton);
    QMap<QString, QString> styles;
    for (QAbstractButton* button : box.buttons())
        if (!button->isHidden())
            styles[button->text()] =
                button->property("buttonStyle").toString() + "/" + button->property("styleHint").toString();
    EXPECT_EQ(styles.value("Save"), "common/");
    EXPECT_EQ(styles.value("Yes"), "/activeButton");
    EXPECT_EQ(styles.value("Apply"), "common/");
    EXPECT_EQ(styles.value("No"), "/");
}

TEST(GlimmoraAlertBoxTest, TitleIsTheProductNameWithOrganisation)
{
    GlimmoraAlertBox box(Util::AlertBox::Error, "Text", QMessageBox::Ok, nullptr, Qt::Dialog);
    EXPECT_EQ(box.windowTitle(), "Orvane Glimmora");
}

TEST(GlimmoraAlertBoxTest, ClickingAListedButtonAnswersItsStandardButton)
{
    const Answer answer([](Util::AlertBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == "Save")
                button->click();
        return QMessageBox::NoButton;
    });
    GlimmoraAlertBox box(Util::AlertBox::Question, "Save?", QMessageBox::NoButton, nullptr, Qt::Dialog);
    const auto ask =
        StyleAlertBox(box, {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, QMessageBox::NoButton);
    EXPECT_EQ(ask(), QMessageBox::Save);
}

TEST(GlimmoraAlertBoxTest, EscapeAnswersNoneOfTheListedButtons)
{
    const Answer answer([](Util::AlertBox& box) {
        box.show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &escape);
        return QMessageBox::NoButton;
    });
    GlimmoraAlertBox box(Util::AlertBox::Question, "Save?", QMessageBox::NoButton, nullptr, Qt::Dialog);
    const Buttons listed{QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel};
    const auto ask = StyleAlertBox(box, listed, QMessageBox::NoButton);
    const QMessageBox::StandardButton result = ask();
    for (const QMessageBox::StandardButton button : listed)
        EXPECT_NE(result, button);
    // The hidden reject button closed the box.
    ASSERT_NE(box.clickedButton(), nullptr);
    EXPECT_TRUE(box.clickedButton()->isHidden());
}

TEST(GlimmoraAlertBoxTest, EscapeArgumentNamesOnlyAStandardButtonOfTheBox)
{
    GlimmoraAlertBox standard(Util::AlertBox::Question, "Q", QMessageBox::Yes | QMessageBox::No, nullptr, Qt::Dialog);
    StyleAlertBox(standard, {}, QMessageBox::No);
    EXPECT_EQ(standard.escapeButton(), standard.button(QMessageBox::No));

    GlimmoraAlertBox listed(Util::AlertBox::Question, "Q", QMessageBox::NoButton, nullptr, Qt::Dialog);
    StyleAlertBox(listed, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No);
    EXPECT_EQ(listed.escapeButton(), nullptr);
}

TEST(GlimmoraAlertBoxTest, EmptyListAddsNoButtonAndAnswersWhatExecAnswers)
{
    const Answer answer([](Util::AlertBox&) { return QMessageBox::Ok; });
    GlimmoraAlertBox box(Util::AlertBox::Information, "Done", QMessageBox::Ok, nullptr, Qt::Dialog);
    const auto ask = StyleAlertBox(box, {}, QMessageBox::NoButton);
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(ask(), QMessageBox::Ok);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
}

} // namespace
