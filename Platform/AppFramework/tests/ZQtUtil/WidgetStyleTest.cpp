#include "ZQtUtil/WidgetStyle.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

// Style sheets match a dynamic property only when the widget is polished; a
// changed property must take effect at once, properties written by the rule
// included.
TEST(WidgetStyleTest, AChangedStylePropertyAppliesItsRulesAtOnce)
{
    qApp->setStyleSheet(R"(QLabel[state="active"] { qproperty-text: "on"; })");
    QLabel label("off");
    label.ensurePolished();
    EXPECT_EQ(label.text(), "off");
    Util::ApplyWidgetStyle(&label, "active", "state");
    EXPECT_EQ(label.property("state").toString(), "active");
    EXPECT_EQ(label.text(), "on");
    qApp->setStyleSheet(QString());
}

TEST(WidgetStyleTest, ANullWidgetIsIgnored)
{
    EXPECT_NO_THROW(Util::repolishWidget(nullptr));
    EXPECT_NO_THROW(Util::ApplyWidgetStyle(nullptr, "active", "state"));
}

} // namespace
