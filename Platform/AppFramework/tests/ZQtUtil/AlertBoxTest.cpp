#include "ZQtUtil/AlertBox.h"

#include <QAbstractButton>
#include <QMetaProperty>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(AlertBox, ReportsItsLevelByNameThroughTheLevelProperty)
{
    const struct
    {
        Util::AlertBox::Level level;
        int value;
        const char* name;
    } rows[] = {{Util::AlertBox::Information, 0, "Information"},
                {Util::AlertBox::Error, 1, "Error"},
                {Util::AlertBox::Question, 2, "Question"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Util::AlertBox box(row.level, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok);
        EXPECT_EQ(static_cast<int>(row.level), row.value);
        const QMetaProperty property = box.metaObject()->property(box.metaObject()->indexOfProperty("Level"));
        ASSERT_TRUE(property.isValid());
        EXPECT_STREQ(property.enumerator().valueToKey(box.property("Level").toInt()), row.name);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Title"));
        EXPECT_EQ(box.text(), QStringLiteral("Text"));
    }
}

TEST(AlertBox, AHandlerAnswersInPlaceOfTheUser)
{
    int asked = 0;
    auto previous = Util::AlertBox::SetExecHandler([&asked](Util::AlertBox& box) {
        ++asked;
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        return QMessageBox::No;
    });
    EXPECT_EQ(Util::AlertBox::Exec(Util::AlertBox::Question, QStringLiteral("T"), QStringLiteral("Sure?"),
                                   QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(asked, 1);
    Util::AlertBox::SetExecHandler(previous);
}

TEST(AlertBox, WithoutAHandlerAHeadlessBoxAnswersTheEscapeButtonWithoutWaiting)
{
    Util::AlertBox box(Util::AlertBox::Question, QStringLiteral("T"), QStringLiteral("Sure?"),
                       QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.Exec(), QMessageBox::No);
    Util::AlertBox okOnly(Util::AlertBox::Information, QStringLiteral("T"), QStringLiteral("Done"), QMessageBox::Ok);
    EXPECT_EQ(okOnly.Exec(), QMessageBox::Ok);
}

TEST(AlertBox, ShowDoesNotWait)
{
    Util::AlertBox box(Util::AlertBox::Error, QStringLiteral("T"), QStringLiteral("Failed"), QMessageBox::Ok);
    box.Show(true);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    box.hide();
}

} // namespace
