#include "OrvaneWidget/ZLabel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

const QString kLong = "A caption far too long to be shown whole in a narrow label";

TEST(ZLabel, ElidesToItsWidthAndKeepsTheFullText)
{
    ZLabel label;
    label.resize(80, 20);
    label.show();
    label.setOriginalText(kLong);
    EXPECT_EQ(label.originalText(), kLong);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    label.resize(2000, 20);
    EXPECT_EQ(label.text(), kLong) << "a wider label shows more again";
}

TEST(ZLabel, WithoutElidingAWrappingLabelShowsEverything)
{
    ZLabel label;
    label.resize(80, 20);
    label.setWordWrap(true);
    label.setEliding(false);
    label.setOriginalText(kLong);
    EXPECT_EQ(label.text(), kLong);
    EXPECT_GT(label.heightForWidth(80), label.fontMetrics().height());
}

TEST(ZLabel, PropertiesComeFromTheStyleSheet)
{
    ZLabel label;
    label.setStyleSheet("Orvane--ZLabel { qproperty-eliding: false; qproperty-clickable: true; "
                        "qproperty-directionFix: true; }");
    label.ensurePolished();
    EXPECT_FALSE(label.isEliding());
    EXPECT_TRUE(label.isClickable());
    EXPECT_TRUE(label.isDirectionFix());
    label.setOriginalText("IMG_0001.jpg");
    EXPECT_EQ(label.text(), QString(QChar(0x202A)) + "IMG_0001.jpg" + QChar(0x202C));
    EXPECT_EQ(label.originalText(), "IMG_0001.jpg");
}

TEST(ZLabel, ClickedOnlyWhenClickableAndNotOnALink)
{
    ZLabel label;
    label.resize(300, 30);
    label.setEliding(false);
    label.setOriginalText("plain text");
    label.show();
    QSignalSpy clicked(&label, &ZLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    EXPECT_EQ(clicked.count(), 0);
    label.setClickable(true);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(5, 15));
    EXPECT_EQ(clicked.count(), 1);

    label.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label.setOriginalText("<a href=\"https://example.org\">link</a>");
    QSignalSpy link(&label, &QLabel::linkActivated);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(8, label.height() / 2));
    EXPECT_EQ(link.count(), 1);
    EXPECT_EQ(clicked.count(), 1) << "a click on a link is the link's";
}

} // namespace
