#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PropertyProviderBase.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

class IconProvider : public PropertyProviderBase
{
    Q_OBJECT
    Q_PROPERTY(QString IconPath READ GetIconPath WRITE SetIconPath)
    Q_PROPERTY(int IconSize READ GetIconSize WRITE SetIconSize)

public:
    using PropertyProviderBase::PropertyProviderBase;

    QString GetIconPath() const { return m_iconPath; }
    void SetIconPath(const QString& path) { m_iconPath = path; }
    int GetIconSize() const { return m_iconSize; }
    void SetIconSize(int size) { m_iconSize = size; }

private:
    QString m_iconPath;
    int m_iconSize = -1;
};

/// Installs an application style sheet for one test and takes it away again.
class PropertyProviderBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qApp->setStyleSheet(R"(
            IconProvider { qproperty-IconPath: ":/icons/plain.svg"; qproperty-IconSize: 24; }
            QWidget#panel IconProvider { qproperty-IconPath: ":/icons/panel.svg"; }
        )");
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }
};

TEST_F(PropertyProviderBaseTest, ReadsTheThemesValuesAfterPrepareAndStaysHidden)
{
    QWidget parent;
    parent.setObjectName("panel");
    IconProvider provider(&parent);
    provider.Prepare();
    EXPECT_EQ(provider.GetIconPath(), ":/icons/panel.svg");
    EXPECT_EQ(provider.GetIconSize(), 24);
    parent.show();
    EXPECT_FALSE(provider.isVisible());
}

TEST_F(PropertyProviderBaseTest, ARuleUnderAnotherParentDoesNotApply)
{
    IconProvider alone;
    alone.Prepare();
    EXPECT_EQ(alone.GetIconPath(), ":/icons/plain.svg");
}

TEST(PropertyProviderBaseWithoutRulesTest, KeepsItsInitialValues)
{
    qApp->setStyleSheet("QPushButton { color: red; }");
    IconProvider provider;
    provider.Prepare();
    EXPECT_TRUE(provider.GetIconPath().isEmpty());
    EXPECT_EQ(provider.GetIconSize(), -1);
    qApp->setStyleSheet(QString());
}

} // namespace

#include "PropertyProviderBaseTest.moc"
