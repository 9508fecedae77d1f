// The custom colours of the colour dialog, kept in the application settings.
#include "App/Application/Dialogs/ColorDialogHelper.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QColorDialog>

#include <climits>
#include <memory>
#include <string>

using namespace Orvane;

namespace {

const std::string kGroup = "Orvane::App::ColorDialogHelper";

std::string Key(const std::string& name)
{
    return kGroup + "/" + name;
}

class ColorDialogHelperTest : public ::testing::Test
{
protected:
    ColorDialogHelperTest() : m_settings(std::make_shared<App::MemorySettingsManager>())
    {
        // The slots are process-wide: start every test from white.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, QColor(Qt::white));
    }

    std::shared_ptr<App::MemorySettingsManager> m_settings;
};

TEST_F(ColorDialogHelperTest, FirstRunChangesNothingAndStoresEverySlot)
{
    QColorDialog::setCustomColor(2, QColor(0x12, 0x34, 0x56));
    {
        App::ColorDialogHelper helper(m_settings);
        EXPECT_EQ(QColorDialog::customColor(2), QColor(0x12, 0x34, 0x56));
    }
    ASSERT_EQ(m_settings->GetInt(Key("ColorsCount"), -1), QColorDialog::customCount());
    EXPECT_EQ(m_settings->GetString(Key("Color0"), ""), "#ffffff");
    EXPECT_EQ(m_settings->GetString(Key("Color2"), ""), "#123456");
    const std::string last = Key("Color" + std::to_string(QColorDialog::customCount() - 1));
    EXPECT_EQ(m_settings->GetString(last, ""), "#ffffff");
}

TEST_F(ColorDialogHelperTest, LoadsTheStoredSlotsAndLeavesTheOthers)
{
    QColorDialog::setCustomColor(3, QColor(0x01, 0x02, 0x03));
    m_settings->SetInt(Key("ColorsCount"), 3);
    m_settings->SetString(Key("Color0"), "#ff0000");
    m_settings->SetString(Key("Color2"), "#0000ff");

    App::ColorDialogHelper helper(m_settings);

    EXPECT_EQ(QColorDialog::customColor(0), QColor(0xff, 0x00, 0x00));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0, 0, 0)) << "a missing slot key reads as opaque black";
    EXPECT_EQ(QColorDialog::customColor(2), QColor(0x00, 0x00, 0xff));
    EXPECT_EQ(QColorDialog::customColor(3), QColor(0x01, 0x02, 0x03));
}

TEST_F(ColorDialogHelperTest, AStoredCountIsClampedToTheDialogsSlots)
{
    m_settings->SetInt(Key("ColorsCount"), INT_MAX);
    m_settings->SetString(Key("Color0"), "#00ff00");
    // Reading two thousand million keys would hang the start.
    App::ColorDialogHelper helper(m_settings);
    EXPECT_EQ(QColorDialog::customColor(0), QColor(0x00, 0xff, 0x00));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(0, 0, 0));
}

TEST_F(ColorDialogHelperTest, SavingDropsAlphaAndStaleKeys)
{
    m_settings->SetString(Key("Color99"), "#abcdef");
    {
        App::ColorDialogHelper helper(m_settings);
        QColorDialog::setCustomColor(1, QColor(0x10, 0x20, 0x30, 0x40));
    }
    EXPECT_EQ(m_settings->GetString(Key("Color1"), ""), "#102030");
    EXPECT_FALSE(m_settings->Contains(Key("Color99")));
}

TEST_F(ColorDialogHelperTest, EveryCopySavesAndTheLastDestructionStays)
{
    auto first = std::make_unique<App::ColorDialogHelper>(m_settings);
    auto copy = std::make_unique<App::ColorDialogHelper>(*first);
    QColorDialog::setCustomColor(0, QColor(0x11, 0x11, 0x11));
    first.reset();
    EXPECT_EQ(m_settings->GetString(Key("Color0"), ""), "#111111");
    QColorDialog::setCustomColor(0, QColor(0x22, 0x22, 0x22));
    copy.reset();
    EXPECT_EQ(m_settings->GetString(Key("Color0"), ""), "#222222");
}

TEST_F(ColorDialogHelperTest, ColoursSurviveARoundTrip)
{
    QColorDialog::setCustomColor(5, QColor(0x2d, 0x8c, 0xf0));
    {
        App::ColorDialogHelper save(m_settings);
    }
    QColorDialog::setCustomColor(5, QColor(Qt::white));
    App::ColorDialogHelper load(m_settings);
    EXPECT_EQ(QColorDialog::customColor(5), QColor(0x2d, 0x8c, 0xf0));
}

} // namespace
