#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/ResourceValidator.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/Details/ConfigProviderState.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/Details/ResourceHash.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IValidationRequester.h"
#include "TestSupport/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Records its answers in a shared log and withdraws itself, as a resource does.
class LoggingRequester : public IValidationRequester
{
public:
    LoggingRequester(std::vector<std::string>& log, std::string tag, QString path)
        : log(log), tag(std::move(tag)), path(std::move(path))
    {
    }

    void Response(bool valid) override
    {
        log.push_back(tag + (valid ? ":valid" : ":invalid"));
        UnRegisterValidateResource(this, path);
    }

private:
    std::vector<std::string>& log;
    std::string tag;
    QString path;
};

bool WriteValidatorFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A folder of resources with its resource list, named after the test: the
// validator caches every list it has read for the life of the process.
class ResourceValidatorTest : public ::testing::Test
{
protected:
    ResourceValidatorTest()
        : folder(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_'))
    {
        InstallConfigProviderState(&state);
    }

    ~ResourceValidatorTest() override { InstallConfigProviderState(nullptr); }

    QString FilePath(const QString& fileName) const { return root.filePath(folder + "/" + fileName); }

    // The folder's list, found through the configuration record as the
    // downloaded lists are.
    void WriteList(const QString& itemsJson)
    {
        const QString listPath = root.filePath(folder + ".json");
        ASSERT_TRUE(WriteValidatorFile(
            listPath, QString(R"({"config": {"schemaVersion": 0, "items": {%1}}})").arg(itemsJson).toUtf8()));
        SetConfigEntries({{folder, listPath, nullptr}});
    }

    std::vector<std::string> Validate(const QString& path, size_t answers = 1)
    {
        std::vector<std::string> log;
        LoggingRequester requester(log, "r", path);
        ValidateResource(&requester, path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= answers; }, 5000));
        return log;
    }

    QTemporaryDir root;
    QString folder;
    ConfigProviderState state;
    ResourceValidatorManager manager;
};

const QByteArray MODEL_BYTES("the weights of a small model");

TEST(ResourceCrc, IsZlibsCrcInEightUpperCaseDigits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("model.dat");
    QByteArray bytes(3 * (1 << 20) + 17, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 5000);
    ASSERT_TRUE(WriteValidatorFile(path, bytes));
    const uLong expected = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size());
    EXPECT_EQ(FileCrcText(path), QString("%1").arg(expected, 8, 16, QChar('0')).toUpper());

    ASSERT_TRUE(WriteValidatorFile(dir.filePath("empty.dat"), QByteArray()));
    EXPECT_EQ(FileCrcText(dir.filePath("empty.dat")), "00000000");
    EXPECT_EQ(FileCrcText(dir.filePath("missing.dat")), "");
}

struct ValidatorCheckRow
{
    const char* name;
    // "%1" stands for the right hash of MODEL_BYTES.
    const char* items;
    bool fileThere;
    bool valid;
};

class ValidatorCheckTest : public ResourceValidatorTest, public ::testing::WithParamInterface<ValidatorCheckRow>
{};

TEST_P(ValidatorCheckTest, AcceptsAFileOnlyWhenItsListedCrcMatches)
{
    const ValidatorCheckRow& row = GetParam();
    const QString path = FilePath("model.dat");
    if (row.fileThere)
        ASSERT_TRUE(WriteValidatorFile(path, MODEL_BYTES));
    const QString right =
        QString::fromLatin1("%1")
            .arg(crc32(0, reinterpret_cast<const Bytef*>(MODEL_BYTES.constData()), MODEL_BYTES.size()), 8, 16,
                 QChar('0'))
            .toUpper();
    ASSERT_NE(right, right.toLower()) << "the fixture needs a hash with letters";
    if (row.items != nullptr)
        WriteList(QString::fromUtf8(row.items).replace("%1", right).replace("%2", right.toLower()));
    EXPECT_EQ(Validate(path), std::vector<std::string>{row.valid ? "r:valid" : "r:invalid"});
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ValidatorCheckTest,
    ::testing::Values(ValidatorCheckRow{"MatchingHash", R"("0": {"name": "model", "hash": "%1"})", true, true},
                      ValidatorCheckRow{"LowerCaseHash", R"("0": {"name": "model", "hash": "%2"})", true, false},
                      ValidatorCheckRow{"WrongHash", R"("0": {"name": "model", "hash": "0BADF00D"})", true, false},
                      ValidatorCheckRow{"ListedWithoutHash", R"("0": {"name": "model"})", true, false},
                      ValidatorCheckRow{"NotListed", R"("0": {"name": "other", "hash": "%1"})", true, false},
                      ValidatorCheckRow{"NameWithADot", R"("0": {"name": "model.dat", "hash": "%1"})", true, false},
                      ValidatorCheckRow{"NoListAtAll", nullptr, true, true},
                      ValidatorCheckRow{"MissingFile", R"("0": {"name": "model", "hash": "%1"})", false, false},
                      ValidatorCheckRow{"MissingFileWithoutList", nullptr, false, false}),
    [](const ::testing::TestParamInfo<ValidatorCheckRow>& info) { return std::string(info.param.name); });

TEST_F(ResourceValidatorTest, FilesThatDifferAfterTheFirstDotShareOneHash)
{
    const QString dat = FilePath("model.dat");
    const QString bin = FilePath("model.bin");
    ASSERT_TRUE(WriteValidatorFile(dat, MODEL_BYTES));
    ASSERT_TRUE(WriteValidatorFile(bin, MODEL_BYTES + "!"));
    WriteList(QString(R"("0": {"name": "model", "hash": "%1"})").arg(FileCrcText(dat)));
    EXPECT_EQ(Validate(dat), std::vector<std::string>{"r:valid"});
    EXPECT_EQ(Validate(bin), std::vector<std::string>{"r:invalid"});
}

TEST_F(ResourceValidatorTest, OneCheckAnswersEveryRequesterOfThePathInOrder)
{
    const QString path = FilePath("model.dat");
    ASSERT_TRUE(WriteValidatorFile(path, MODEL_BYTES));
    WriteList(QString(R"("0": {"name": "model", "hash": "%1"})").arg(FileCrcText(path)));

    std::vector<std::string> log;
    LoggingRequester first(log, "first", path);
    LoggingRequester second(log, "second", path);
    LoggingRequester withdrawn(log, "withdrawn", path);
    LoggingRequester third(log, "third", path);
    // Queued from the GUI thread before the event loop runs: the answer can
    // only arrive after all four registrations.
    ValidateResource(&first, path);
    ValidateResource(&second, path);
    ValidateResource(&withdrawn, path);
    ValidateResource(&third, path);
    UnRegisterValidateResource(&withdrawn, path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 3; }, 5000));
    QTest::qWait(50);
    // The withdrawn one was swapped with the last: the order of the others
    // is the order of the vector after the swap.
    EXPECT_EQ(log, (std::vector<std::string>{"first:valid", "second:valid", "third:valid"}));

    // The answered path is forgotten: a new request checks again, and sees
    // the file changed since.
    ASSERT_TRUE(WriteValidatorFile(path, MODEL_BYTES + "?"));
    EXPECT_EQ(Validate(path), std::vector<std::string>{"r:invalid"});
}

TEST_F(ResourceValidatorTest, DestroyingTheManagerDropsQueuedChecksUnanswered)
{
    std::vector<std::string> log;
    std::vector<std::unique_ptr<LoggingRequester>> requesters;
    {
        ResourceValidatorManager second; // the one of the fixture stays the validator
    }
    // The fixture's manager was forgotten with the second: requests are ignored.
    LoggingRequester ignored(log, "ignored", FilePath("a.dat"));
    ValidateResource(&ignored, FilePath("a.dat"));
    QTest::qWait(100);
    EXPECT_TRUE(log.empty());

    auto validator = std::make_unique<ResourceValidatorManager>();
    for (int i = 0; i < 200; ++i) {
        const QString path = FilePath(QString("m%1.dat").arg(i));
        requesters.push_back(std::make_unique<LoggingRequester>(log, "r", path));
        ValidateResource(requesters.back().get(), path);
    }
    validator.reset();
    QTest::qWait(100);
    EXPECT_TRUE(log.empty());
}

// The switch is read once per process, so each value is tried in a process of
// its own, on a file that is not there.
struct DisableSwitchRow
{
    const char* name;
    const char* value;
    bool valid;
};

// Exits with 10 for "valid", 11 for "not valid", 12 without an answer.
[[noreturn]] void CheckMissingFileWithSwitch(const char* value)
{
    qputenv("GLIMMORA_DISABLE_RESOURCE_CHECK", value);
    QTemporaryDir dir;
    ResourceValidatorManager manager;
    std::vector<std::string> log;
    const QString path = dir.filePath("libraries/missing.dat");
    LoggingRequester requester(log, "r", path);
    ValidateResource(&requester, path);
    QTest::qWaitFor([&] { return !log.empty(); }, 5000);
    const int code = log.empty() ? 12 : log.front() == "r:valid" ? 10 : 11;
    // The child leaves nothing behind: its folders go before the quick exit.
    dir.remove();
    Testing::CleanupTestEnvironment();
    std::_Exit(code);
}

class DisableSwitchTest : public ::testing::TestWithParam<DisableSwitchRow>
{};

TEST_P(DisableSwitchTest, OnlyTheValueOneSkipsTheCheck)
{
    const DisableSwitchRow& row = GetParam();
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(CheckMissingFileWithSwitch(row.value), ::testing::ExitedWithCode(row.valid ? 10 : 11), "");
}

INSTANTIATE_TEST_SUITE_P(Values, DisableSwitchTest,
                         ::testing::Values(DisableSwitchRow{"One", "1", true}, DisableSwitchRow{"Zero", "0", false},
                                           DisableSwitchRow{"True", "true", false},
                                           DisableSwitchRow{"Eleven", "11", false},
                                           DisableSwitchRow{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<DisableSwitchRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
