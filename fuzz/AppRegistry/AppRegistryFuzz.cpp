// Registry trees (INI files of this platform's registry) and the version texts
// they hold are outside input: another product's installer writes them. The
// input becomes the current user's tree; reading it must not fail, and every
// record found by IPC id is one of the listed records with that id.
#include "App/IPC/AppRegistry/IAppRegistry.h"
#include "WinRegistry/RegistrySettingsFactory.h"
#include "ZQtUtil/ShrinkVersionFromString.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace Orvane;

namespace {

// A private configuration folder for the whole run.
bool PrepareFolder()
{
    char pattern[] = "/tmp/orvane-fuzz-registry-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        std::abort();
    ::setenv("XDG_CONFIG_HOME", pattern, 1);
    return QDir().mkpath(App::RegistrySettingsFactory::Folder());
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = PrepareFolder();
    (void)ready;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const Core::Version version = Util::ShrinkVersionFromString(QString::fromUtf8(bytes), 3, QStringLiteral("-."));
    if (version.Major() < 0 || version.Minor() < 0 || version.Release() < 0 || version.Build() != 0)
        Fail("ShrinkVersionFromString kept a negative or a fourth component");

    QFile file(App::RegistrySettingsFactory::FileOf(QStringLiteral("HKEY_CURRENT_USER"),
                                                    App::RegistrySettingsFactory::Native));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail("cannot write the registry tree");
    file.write(bytes);
    file.close();

    const std::unique_ptr<App::IAppRegistry> registry = App::CreateAppRegistry();
    if (!registry)
        Fail("CreateAppRegistry returned null");
    const std::list<App::InstalledApplication> all = registry->GetApplications();
    for (const App::InstalledApplication& application : all) {
        size_t withId = 0;
        for (const App::InstalledApplication& other : all)
            withId += other.mainAppIpcId == application.mainAppIpcId ? 1 : 0;
        const std::list<App::InstalledApplication> found = registry->FindApplications(application.mainAppIpcId);
        if (found.size() != withId)
            Fail("FindApplications disagrees with GetApplications");
        if (application.mainAppIpcId.empty())
            Fail("a record without IPC id");
    }
    return 0;
}
