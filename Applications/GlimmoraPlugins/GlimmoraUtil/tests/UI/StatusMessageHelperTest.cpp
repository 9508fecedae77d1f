#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/StatusMessageHelper.h"

#include "App/Application/Application.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "TestSupport/Plugins/LocaleLookAndFeel.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"
#include "XylAppLocations/AppLocations.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

App::Application* TipsApp()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance());
}

QString TipsWorkingCopy()
{
    return QString::fromStdString(
               PhotoUtil::GetDownloadableResourcesPath(PhotoUtil::DownloadableResourcesPathId::Configs))
           + "/progress_bar_messages.json";
}

// The installed file's texts of one key and locale, read apart from the
// helper.
QStringList InstalledTips(const QString& key, const QString& locale)
{
    QFile file(QString::fromStdString(Core::AppLocations::GetLocations().GetBundleResourceFolder().utf8string())
               + "/ProgressBarMessages.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray items = QJsonDocument::fromJson(file.readAll())["config"]["plugins"][key][locale].toArray();
    QStringList texts;
    for (const QJsonValue& item : items)
        texts.append(item["text"].toString());
    return texts;
}

QStringList Sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

/// Answers the helper's question for the current tool, as the workspace does.
class TipsToolSource : public QObject
{
    Q_OBJECT

public:
    explicit TipsToolSource(int tool) : toolId(tool)
    {
        Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::GET_TOOL_ID, this,
                                                 QStringLiteral("1OnGetToolId(int&)"), false);
    }

    int toolId;

public slots:
    void OnGetToolId(int& tool) { tool = toolId; }
};

namespace {

class StatusMessageHelperTest : public ::testing::Test
{
protected:
    StatusMessageHelperTest() : m_previous(TipsApp()->GetLookAndFeel())
    {
        TipsApp()->SetLookAndFeel(lookAndFeel);
        QFile::remove(TipsWorkingCopy());
        QDir().mkpath(QFileInfo(TipsWorkingCopy()).path());
    }
    ~StatusMessageHelperTest() override
    {
        TipsApp()->SetLookAndFeel(m_previous);
        QDir(QFileInfo(TipsWorkingCopy()).path()).removeRecursively();
    }

    static QStringList Take(StatusMessageHelper& helper, int count)
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts.append(helper.GetNextMessage());
        return texts;
    }

    static void WriteWorkingCopy(const QByteArray& json)
    {
        QFile file(TipsWorkingCopy());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

    std::shared_ptr<Testing::LocaleLookAndFeel> lookAndFeel = std::make_shared<Testing::LocaleLookAndFeel>();

private:
    std::shared_ptr<App::ILookAndFeelManager> m_previous;
};

struct TipsRow
{
    const char* name;
    const char* locale;
    bool answered; // somebody answers the tool question
    int tool;
    int toolTips; // tips of the tool that open every pass
    int generalTips;
};

class StatusMessageHelperPassTest : public StatusMessageHelperTest, public ::testing::WithParamInterface<TipsRow>
{};

} // namespace

// The installed file holds what the product ships, in every locale.
TEST_F(StatusMessageHelperTest, InstalledFileHoldsEveryLocale)
{
    for (const char* locale : {"en_US", "ru_RU", "ja_JP", "pl_PL", "it_IT", "de_DE", "tr_TR", "fr_FR", "es_ES", "nl_NL",
                               "pt_BR", "zh_CN", "zh_TW", "ko_KR"}) {
        EXPECT_EQ(InstalledTips("NONE", locale).size(), 15) << locale;
        EXPECT_EQ(InstalledTips("AUTO_RESTORER", locale).size(), 4) << locale;
    }
}

// Two whole passes: each holds every entry once, the tool's tips first.
TEST_P(StatusMessageHelperPassTest, EveryPassOpensWithTheToolsTips)
{
    const TipsRow& row = GetParam();
    lookAndFeel->SetLocale(row.locale);
    std::unique_ptr<TipsToolSource> source = row.answered ? std::make_unique<TipsToolSource>(row.tool) : nullptr;
    StatusMessageHelper helper;

    const QStringList tool = InstalledTips("AUTO_RESTORER", row.locale).mid(0, row.toolTips);
    const QStringList general = InstalledTips("NONE", row.locale).mid(0, row.generalTips);
    const int passLength = 2 * row.toolTips + row.generalTips;
    if (passLength == 0) {
        EXPECT_EQ(Take(helper, 3), QStringList({QString(), QString(), QString()}));
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const QStringList texts = Take(helper, passLength);
        EXPECT_EQ(Sorted(texts.mid(0, row.toolTips)), Sorted(tool)) << "pass " << pass;
        EXPECT_EQ(Sorted(texts), Sorted(tool + tool + general)) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StatusMessageHelperPassTest,
    ::testing::Values(TipsRow{"RestorerInEnglish", "en_US", true, PhotoCore::IToolsId::AUTO_RESTORER, 4, 15},
                      TipsRow{"AdjustInGerman", "de_DE", true, PhotoCore::IToolsId::ADJUST, 0, 15},
                      TipsRow{"UnlistedLocaleHasNoEnglishFallback", "xx_XX", true, PhotoCore::IToolsId::AUTO_RESTORER,
                              0, 0},
                      TipsRow{"NobodyAnswersTheTool", "en_US", false, -1, 0, 15},
                      TipsRow{"IdThatNamesNoToolGivesGeneralTipsOnce", "en_US", true, 100000, 0, 15}),
    [](const ::testing::TestParamInfo<TipsRow>& info) { return std::string(info.param.name); });

TEST_F(StatusMessageHelperTest, ToolChangeStartsPassWithTheNewToolsTips)
{
    TipsToolSource source(PhotoCore::IToolsId::ADJUST);
    StatusMessageHelper helper;
    Take(helper, 3);

    source.toolId = PhotoCore::IToolsId::AUTO_RESTORER;
    EXPECT_EQ(Sorted(Take(helper, 4)), Sorted(InstalledTips("AUTO_RESTORER", "en_US")));
}

TEST_F(StatusMessageHelperTest, RestartOpensWithTheFirstSegment)
{
    TipsToolSource source(PhotoCore::IToolsId::AUTO_RESTORER);
    StatusMessageHelper helper;
    const QStringList restorer = InstalledTips("AUTO_RESTORER", "en_US");
    for (int taken : {5, 12, 22}) {
        Take(helper, taken);
        helper.RestartMessages();
        EXPECT_TRUE(restorer.contains(helper.GetNextMessage())) << "after " << taken;
    }
}

TEST_F(StatusMessageHelperTest, LocaleSwitchReloadsTheTips)
{
    StatusMessageHelper helper;
    EXPECT_FALSE(helper.GetNextMessage().isEmpty());
    lookAndFeel->SetLocale("xx_XX");
    EXPECT_TRUE(helper.GetNextMessage().isEmpty());
}

// A copy the downloader delivered stays; a single tip starts a pass each time.
TEST_F(StatusMessageHelperTest, WorkingCopyWinsAndOneTipRepeats)
{
    WriteWorkingCopy(R"({"config": {"schemaVersion": 0, "plugins": {"NONE": {"en_US": [{"text": "<b>Only</b>"}]}}}})");
    StatusMessageHelper helper;
    EXPECT_EQ(Take(helper, 3), QStringList({"<b>Only</b>", "<b>Only</b>", "<b>Only</b>"}));
}

TEST_F(StatusMessageHelperTest, TipWithoutTextIsEmpty)
{
    WriteWorkingCopy(R"({"config": {"schemaVersion": 0, "plugins": {"NONE": {"en_US": [{"title": "x"}]}}}})");
    StatusMessageHelper helper;
    EXPECT_EQ(Take(helper, 2), QStringList({QString(), QString()}));
}

// A damaged delivery must not empty the tips already shown.
TEST_F(StatusMessageHelperTest, DamagedFileKeepsTheList)
{
    StatusMessageHelper helper;
    ASSERT_FALSE(helper.GetNextMessage().isEmpty());
    for (const QByteArray& damaged :
         {QByteArray(R"({"config": {"schemaVersion": 0, "items": []}})"), QByteArray("{\"config\": [1, 2")}) {
        WriteWorkingCopy(damaged);
        lookAndFeel->SetLocale("en_US");
        EXPECT_FALSE(helper.GetNextMessage().isEmpty()) << damaged.constData();
    }
}

// Before the configurations folder exists the seed cannot be copied: no tips,
// and nothing breaks.
TEST_F(StatusMessageHelperTest, NoConfigurationsFolderGivesNoTips)
{
    QDir(QFileInfo(TipsWorkingCopy()).path()).removeRecursively();
    StatusMessageHelper helper;
    EXPECT_EQ(Take(helper, 2), QStringList({QString(), QString()}));
}

#include "StatusMessageHelperTest.moc"
