// Outside bytes as a delivered tips file of the progress windows, read by the
// helper on a locale switch and handed out over several passes. Nothing may
// leave the helper.
#include "App/Application/Application.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/StatusMessageHelper.h"
#include "TestSupport/Plugins/LocaleLookAndFeel.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "ProgressTipsFuzz";
    static char* argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static App::Application application(argc, argv, std::make_shared<App::LifetimeManager>(),
                                        App::Application::DISABLE_APP_MUTEX);
    static const std::shared_ptr<Testing::LocaleLookAndFeel> lookAndFeel = [] {
        auto manager = std::make_shared<Testing::LocaleLookAndFeel>();
        application.SetLookAndFeel(manager);
        return manager;
    }();
    static const QString configs = QString::fromStdString(
        PhotoUtil::GetDownloadableResourcesPath(PhotoUtil::DownloadableResourcesPathId::Configs));
    static const bool folder = QDir().mkpath(configs);
    static Glimmora::StatusMessageHelper helper;
    (void)platform;
    (void)folder;

    {
        QFile file(configs + "/progress_bar_messages.json");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        lookAndFeel->SetLocale("en_US");
        helper.RestartMessages();
        for (int i = 0; i < 64; ++i)
            helper.GetNextMessage();
    } catch (...) {
        std::fprintf(stderr, "The tips helper let an exception out\n");
        std::abort();
    }
    return 0;
}
