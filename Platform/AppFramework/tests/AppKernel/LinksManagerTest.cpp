#include "AppKernel/LinksManager.h"
#include "AppKernel/CustomizationManager.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "XylAppLocations/AppLocations.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

std::shared_ptr<App::CustomizationManager> Customization()
{
    App::CustomizationManager::Description description;
    description.productName = "Glimmora";
    return std::make_shared<App::CustomizationManager>(description);
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Receives the addresses QDesktopServices is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    }
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

class LinksManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        linksFile = m_dir.filePath(QStringLiteral("links.ini"));
        WriteFile(linksFile, "[Links]\n"
                             "HOMEPAGE_URL=https://orvane.example/\n"
                             "HELP_URL_menu=https://help.orvane.example/{language}/index.html?l={locale}\n"
                             "FAQ_URL=\"https://orvane.example/faq?a=1,b=2\"\n"
                             "CHANGELOG_URL=\n");
    }

    QTemporaryDir m_dir;
    QString linksFile;
    std::shared_ptr<App::CustomizationManager> customization = Customization();
};

TEST_F(LinksManagerTest, KeysResolveThroughTheFileWithTheCurrentLocale)
{
    App::LinksManager links(customization, linksFile);
    EXPECT_EQ(links.GetUrl(HOMEPAGE_URL), QStringLiteral("https://orvane.example/"));
    EXPECT_EQ(links.GetUrl(QStringLiteral("HOMEPAGE_URL")), QStringLiteral("https://orvane.example/"));
    EXPECT_EQ(links.GetUrl(HELP_URL_menu), QStringLiteral("https://help.orvane.example/en/index.html?l=en_US"));
    customization->SetCurrentLocale("de_DE");
    EXPECT_EQ(links.GetUrl(HELP_URL_menu), QStringLiteral("https://help.orvane.example/de/index.html?l=de_DE"));
    customization->SetCurrentLocale("unknown");
    EXPECT_EQ(links.GetUrl(HELP_URL_menu), QStringLiteral("https://help.orvane.example/en/index.html?l=en_US"));
    EXPECT_EQ(links.GetUrl(FAQ_URL), QStringLiteral("https://orvane.example/faq?a=1,b=2"));
}

TEST_F(LinksManagerTest, AKeyWithoutAnAddressGivesAnEmptyText)
{
    App::LinksManager links(customization, linksFile);
    EXPECT_TRUE(links.GetUrl(DOWNLOAD_MEDIA_CONTENT_URL).isEmpty());
    EXPECT_TRUE(links.GetUrl(CHANGELOG_URL).isEmpty());
    EXPECT_TRUE(links.GetUrl(QStringLiteral("NO_SUCH_KEY")).isEmpty());

    App::LinksManager none(customization, m_dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_TRUE(none.GetUrl(HOMEPAGE_URL).isEmpty());
}

TEST_F(LinksManagerTest, GeneratedAddressesCarryTheParametersEncoded)
{
    App::LinksManager links(customization, linksFile);
    const QString url = links.GenerateUrl(
        QStringLiteral("https://orvane.example/buy?src=app"),
        {{QStringLiteral("ver"), QStringLiteral("3.2")}, {QStringLiteral("q"), QStringLiteral("a&b=c d#e")}});
    const QUrlQuery query{QUrl(url)};
    EXPECT_EQ(query.queryItemValue(QStringLiteral("src")), QStringLiteral("app"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ver")), QStringLiteral("3.2"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("a&b=c d#e"));
    EXPECT_EQ(QUrl(url).fragment(), QString());
}

TEST_F(LinksManagerTest, OpeningGoesToTheDesktopServices)
{
    App::LinksManager links(customization, linksFile);
    UrlCatcher catcher;
    links.OpenUrl(HOMEPAGE_URL);
    links.OpenUrl(QStringLiteral("https://other.example/x"));
    links.OpenUrl(DOWNLOAD_MEDIA_CONTENT_URL); // no address: nothing opens
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://orvane.example/")));
    EXPECT_EQ(catcher.opened[1], QUrl(QStringLiteral("https://other.example/x")));
}

TEST_F(LinksManagerTest, TheFrameworkConstructorReadsTheInstalledLinksFile)
{
    Core::AppLocations::GetLocations().SetApplicationFolder(ioPath(m_dir.path().toStdString()));
    EXPECT_EQ(App::LinksManager::DefaultLinksFile(), linksFile);
    auto settings = std::make_shared<App::MemorySettingsManager>();
    // Only presence matters for the look-and-feel manager here.
    auto holder = std::make_shared<int>(0);
    std::shared_ptr<App::ILookAndFeelManager> lookAndFeel(holder,
                                                          reinterpret_cast<App::ILookAndFeelManager*>(holder.get()));
    App::LinksManager links(customization, lookAndFeel, settings, settings, nullptr);
    Core::AppLocations::GetLocations().SetApplicationFolder(ioPath());
    EXPECT_EQ(links.GetUrl(HOMEPAGE_URL), QStringLiteral("https://orvane.example/"));

    try {
        App::LinksManager broken(customization, lookAndFeel, settings, nullptr, settings);
        ADD_FAILURE() << "built without product settings";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NotNull can not initialized by null");
    }
}

} // namespace

#include "LinksManagerTest.moc"
