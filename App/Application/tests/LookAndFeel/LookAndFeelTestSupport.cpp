#include "LookAndFeelTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>

namespace Orvane::Testing {

ResourcesRoot::ResourcesRoot()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString ResourcesRoot::Path() const
{
    return m_dir.path();
}

std::string ResourcesRoot::Utf8Path() const
{
    return m_dir.path().toStdString();
}

void ResourcesRoot::AddTheme(const QString& folder, const char* titleJson)
{
    const QString path = m_dir.filePath(QStringLiteral("resources/themes/") + folder);
    ASSERT_TRUE(QDir().mkpath(path));
    if (titleJson != nullptr) {
        QFile title(path + QStringLiteral("/ThemeName"));
        ASSERT_TRUE(title.open(QIODevice::WriteOnly));
        title.write(titleJson);
    }
}

void ResourcesRoot::AddThemeResource(const QString& theme, const QString& fixture, const QString& module)
{
    const QString target = m_dir.filePath(QStringLiteral("resources/themes/%1/%2.rcc").arg(theme, module));
    ASSERT_TRUE(QFile::copy(FixturePath(fixture + QStringLiteral(".rcc")), target)) << target.toStdString();
}

void ResourcesRoot::AddLocale(const QString& locale)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("resources/locales/") + locale)));
}

void ResourcesRoot::AddTranslation(const QString& locale, const QString& file)
{
    const QString source = QStringLiteral(LOOK_AND_FEEL_TRANSLATIONS "/") + file;
    const QString target = m_dir.filePath(QStringLiteral("resources/locales/%1/%2").arg(locale, file));
    ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
}

std::string TemporaryFiles::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path.toStdString();
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(LOOK_AND_FEEL_FIXTURES "/") + name;
}

namespace {

std::mutex g_messagesMutex;
std::vector<std::string> g_messages;

void CollectMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::lock_guard<std::mutex> lock(g_messagesMutex);
    g_messages.push_back(message.toStdString());
}

} // namespace

QtMessageCapture::QtMessageCapture()
{
    std::lock_guard<std::mutex> lock(g_messagesMutex);
    g_messages.clear();
    qInstallMessageHandler(CollectMessage);
}

QtMessageCapture::~QtMessageCapture()
{
    qInstallMessageHandler(nullptr);
}

std::vector<std::string> QtMessageCapture::Messages() const
{
    std::lock_guard<std::mutex> lock(g_messagesMutex);
    return g_messages;
}

} // namespace Orvane::Testing
