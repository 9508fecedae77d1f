#include "App/Application/Harness/Details/UrlTest.h"

#include "App/Application/Harness/Details/DummytTestLocales.h"
#include "App/Application/Links/Details/LogURLHandler.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "AppKernel/ICustomizationManager.h"
#include "AppKernel/ILinksManager.h"
#include "AppKernel/URLKeys.h"
#include "CommonUtils/NotNull.h"
#include "XylFilesystem/ioPath.h"
#include "ZQtUtil/AlertBox.h"

#include <glog/logging.h>

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Orvane::App {

namespace {

const QCommandLineOption& DumpUrlsOption()
{
    static const QCommandLineOption option(QStringLiteral("test-dump-urls"), QStringLiteral("Write URLs to dump file"));
    return option;
}

const QCommandLineOption& OpenUrlsOption()
{
    static const QCommandLineOption option(QStringLiteral("test-open-urls"), QStringLiteral("Open URLs in browser"));
    return option;
}

const QCommandLineOption& LogUrlsOption()
{
    static const QCommandLineOption option(QStringLiteral("test-log-urls"), QStringLiteral("Log opened URLs to file"),
                                           QStringLiteral("path"));
    return option;
}

const QCommandLineOption& OpenUrlsDelayOption()
{
    static const QCommandLineOption option(QStringLiteral("test-open-urls-delay"),
                                           QStringLiteral("Set open url delay in ms"), QStringLiteral("delay"),
                                           QStringLiteral("1000"));
    return option;
}

// When the next URL handed to OpenUrls opens, in ms after its call.
unsigned g_openSchedule = 10000;

using Entry = std::pair<std::string, std::string>; // key name, URL

const unsigned kAlertFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

struct UrlTest::Impl
{
    NotNull<std::shared_ptr<ICustomizationManager>> customizationManager;
    NotNull<std::shared_ptr<ILookAndFeelManager>> lookAndFeelManager;
    NotNull<std::shared_ptr<ILinksManager>> linksManager;
    std::unique_ptr<LogURLHandler> logHandler;
    DummytTestLocales locales;

    // Every link of each locale into the file; the locale the application had
    // is current again at the end, also after an exception.
    void DumpUrls(const ioPath& file, const std::list<std::string>& selected, bool open, int delay)
    {
        std::error_code ignored;
        const std::filesystem::path folder = file.native().parent_path();
        if (!folder.empty() && !std::filesystem::exists(folder, ignored))
            std::filesystem::create_directories(folder, ignored);

        std::ofstream out(file.native(), std::ios::out | std::ios::trunc);
        if (!out) {
            Util::AlertBox box(Util::AlertBox::Error, QStringLiteral("Config test error"),
                               QStringLiteral("Can't open file to dump: ") + QString::fromStdString(file.utf8string()),
                               QMessageBox::Ok, nullptr, Qt::WindowFlags(kAlertFlags));
            box.Exec();
            return;
        }

        const std::string saved = lookAndFeelManager->GetCurrentLocale();
        struct RestoreLocale
        {
            Impl& impl;
            const std::string& locale;
            ~RestoreLocale()
            {
                impl.lookAndFeelManager->SetLocale(locale);
                impl.customizationManager->SetCurrentLocale(locale);
            }
        } restore{*this, saved};

        const std::string module = customizationManager->GetModuleName();
        std::vector<Entry> entries;
        for (const std::string& locale : selected) {
            lookAndFeelManager->SetLocale(locale);
            customizationManager->SetCurrentLocale(locale);
            const size_t first = entries.size();
            for (const auto& [key, name] : URLKeyNames) {
                const std::string url = linksManager->GetUrl(key).toStdString();
                if (url.empty()) {
                    LOG(WARNING) << "Cannot find url " << name << "for module " << module;
                    continue;
                }
                entries.emplace_back(name, url);
            }
            for (size_t i = first; i < entries.size(); ++i)
                out << locale << ';' << entries[i].first << ';' << entries[i].second << ';' << '\n';
        }
        out.flush();
        if (open)
            OpenUrls(entries, delay);
    }

    void OpenUrls(const std::vector<Entry>& entries, int delay)
    {
        for (const Entry& entry : entries) {
            std::shared_ptr<ILinksManager> links = linksManager.get();
            const QString url = QString::fromStdString(entry.second);
            QTimer::singleShot(static_cast<int>(g_openSchedule), [links, url]() { links->OpenUrl(url); });
            g_openSchedule += static_cast<unsigned>(delay);
        }
    }
};

UrlTest::UrlTest(const std::shared_ptr<ICustomizationManager>& customizationManager,
                 const std::shared_ptr<ILookAndFeelManager>& lookAndFeelManager,
                 const std::shared_ptr<ILinksManager>& linksManager)
    : m_impl(new Impl{customizationManager, lookAndFeelManager, linksManager, nullptr, {}})
{
}

UrlTest::~UrlTest() = default;

void UrlTest::onRegistered(const QCommandLineParser&)
{
}

void UrlTest::onStartup(const QCommandLineParser& parser)
{
    const bool dump = parser.isSet(DumpUrlsOption());
    const bool open = parser.isSet(OpenUrlsOption());
    if (dump || open) {
        const ioPath folder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());
        const ioPath file = folder / ioPath(m_impl->customizationManager->GetModuleName() + "-url-dump.csv");
        const int delay = parser.value(OpenUrlsDelayOption()).toInt();
        const std::list<std::string> selected = m_impl->locales.getLocales(parser, m_impl->lookAndFeelManager.get());
        m_impl->DumpUrls(file, selected, open, delay);
    }
    if (parser.isSet(LogUrlsOption())) {
        m_impl->logHandler = std::make_unique<LogURLHandler>(nullptr, parser.value(LogUrlsOption()));
        QDesktopServices::setUrlHandler(QStringLiteral("http"), m_impl->logHandler.get(), "logUrls");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), m_impl->logHandler.get(), "logUrls");
    }
}

QList<QCommandLineOption> UrlTest::getCommandLineArguments() const
{
    QList<QCommandLineOption> options{DumpUrlsOption(), OpenUrlsOption(), LogUrlsOption(), OpenUrlsDelayOption()};
    options += m_impl->locales.getCommandLineArguments();
    return options;
}

} // namespace Orvane::App
