#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyledComboBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ComboBoxStyle.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyledComboBoxDelegate.h"

#include "TestSupport/Basics/RowName.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

const QColor kDot(255, 0, 0);
const QColor kSeparator(0, 0, 255);
const QColor kText(0, 160, 0);
const QColor kDisabled(120, 0, 120);
const QColor kPaper(255, 255, 255);

class StyledComboBoxTest : public ::testing::Test
{
protected:
    StyledComboBoxTest()
    {
        box.setStyleSheet(QString("Orvane--Glimmora--ComboBoxStyle { qproperty-dotColor: %1; "
                                  "qproperty-separatorColor: %2; qproperty-normalTextColor: %3; "
                                  "qproperty-disabledTextColor: %4; qproperty-itemPadding: 20; "
                                  "qproperty-itemPaddingRight: 10; qproperty-dotSize: 8; "
                                  "qproperty-separatorItemHeight: 9; }")
                              .arg(kDot.name(), kSeparator.name(), kText.name(), kDisabled.name()));
        box.addItems({"First", "A very long entry that does not fit the row at all"});
        box.insertSeparator(1);
        box.resize(200, 30);
        delegate = new StyledComboBoxDelegate(&box);
        box.setItemDelegate(delegate);
        box.show();
    }

    /// Row `row` painted into a white strip of `width` x 24 pixels.
    QImage PaintRow(int row, int width)
    {
        QImage image(std::max(300, box.view()->viewport()->width() + 20), 24, QImage::Format_RGB32);
        image.fill(kPaper);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, 24);
        option.font = box.font();
        delegate->paint(&painter, option, box.model()->index(row, 0));
        return image;
    }

    static int Count(const QImage& image, const QColor& colour, QRect area = QRect())
    {
        if (area.isNull())
            area = image.rect();
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += image.pixelColor(x, y) == colour ? 1 : 0;
        return found;
    }

    /// The rightmost column holding a pixel that is not paper.
    static int RightmostInk(const QImage& image)
    {
        for (int x = image.width() - 1; x >= 0; --x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != kPaper)
                    return x;
        return -1;
    }

    StyledComboBox box{nullptr};
    StyledComboBoxDelegate* delegate = nullptr;
};

TEST_F(StyledComboBoxTest, TheCurrentItemGetsTheDotUnlessSwitchedOff)
{
    const QRect dotColumn(0, 0, 20, 24);
    EXPECT_GT(Count(PaintRow(0, 200), kDot, dotColumn), 20);
    EXPECT_EQ(Count(PaintRow(2, 200), kDot, dotColumn), 0);

    delegate->SetHighlightCurrentItem(false);
    const QImage plain = PaintRow(0, 200);
    EXPECT_EQ(Count(plain, kDot), 0);
    EXPECT_GT(Count(plain, kText), 0);
}

TEST_F(StyledComboBoxTest, AnEditableBoxWithTypedTextHasNoCurrentRow)
{
    box.setEditable(true);
    box.lineEdit()->setText("Something typed");
    EXPECT_EQ(Count(PaintRow(0, 200), kDot), 0);
}

TEST_F(StyledComboBoxTest, ASeparatorIsOneLineAcrossTheWholeList)
{
    const QImage separator = PaintRow(1, 40);
    const int width = box.view()->viewport()->width();
    EXPECT_EQ(Count(separator, kSeparator, QRect(0, 12, width, 1)), width);
    // The line ends on the viewport's right edge, both ends drawn.
    EXPECT_EQ(Count(separator, kSeparator), width + 1);
    EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), box.model()->index(1, 0)), QSize(width, 9));
}

// A row of 120 pixels: its text starts at 20 and, elided, ends 10 before
// the row's end; unelided it runs to the end of its text rectangle.
TEST_F(StyledComboBoxTest, LongTextsAreElidedUnlessTheListIsWide)
{
    EXPECT_LE(RightmostInk(PaintRow(2, 120)), 120 - 10);
    box.setWidePopupEnabled(true);
    EXPECT_GT(RightmostInk(PaintRow(2, 120)), 120);
    box.setWidePopupEnabled(false);
    qobject_cast<QStandardItemModel*>(box.model())->item(2)->setEnabled(false);
    const QImage disabled = PaintRow(2, 120);
    EXPECT_GT(RightmostInk(disabled), 120);
    EXPECT_GT(Count(disabled, kDisabled), 0);
}

TEST(StyledComboBoxStyle, WithoutAStyleSheetColoursAreInvalidAndSizesZero)
{
    StyledComboBox box(nullptr);
    box.setItemDelegate(new StyledComboBoxDelegate(&box));
    const auto* style = box.findChild<ComboBoxStyle*>();
    ASSERT_NE(style, nullptr);
    EXPECT_FALSE(style->isVisible());
    EXPECT_FALSE(style->dotColor.isValid());
    EXPECT_EQ(style->itemPadding, 0);
    EXPECT_EQ(style->separatorItemHeight, 0);
}

struct PopupCase
{
    const char* name;
    PopupDirection direction;
    bool animated;
};

class StyledComboBoxPopupTest : public ::testing::TestWithParam<PopupCase>
{};

TEST_P(StyledComboBoxPopupTest, OpensWhereAskedAndLeavesTheAnimationSettingAsItWas)
{
    const bool savedGeneral = QApplication::isEffectEnabled(Qt::UI_General);
    const bool saved = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    // Single effects count only while the general one is on.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, GetParam().animated);
    QWidget window;
    window.resize(400, 500);
    StyledComboBox box(&window);
    box.addItems({"One", "Two", "Three"});
    box.setGeometry(40, 300, 150, 28);
    box.SetPopupHMargin(12);
    box.SetPopupDirection(GetParam().direction);
    window.show();
    box.showPopup();
    EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateCombo), GetParam().animated);
    const auto* container = box.findChild<QFrame*>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->x(), box.mapToGlobal(QPoint(12, 0)).x());
    if (GetParam().direction == PopupDirection::Up)
        EXPECT_EQ(container->y() + container->height(), box.mapToGlobal(QPoint(0, 0)).y());
    box.hidePopup();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, saved);
    QApplication::setEffectEnabled(Qt::UI_General, savedGeneral);
}

INSTANTIATE_TEST_SUITE_P(Rows, StyledComboBoxPopupTest,
                         ::testing::Values(PopupCase{"UpAnimated", PopupDirection::Up, true},
                                           PopupCase{"UpStill", PopupDirection::Up, false},
                                           PopupCase{"DownAnimated", PopupDirection::Down, true}),
                         Testing::RowName());

} // namespace
