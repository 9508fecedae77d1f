#include "App/Application/Extensions/AppRegistryUpdater.h"

#include "CommonUtils/NotNull.h"
#include "PrefStoreManager/IProductSettingsManager.h"
#include "ZQtUtil/StringConversion.h"

#include <QCoreApplication>
#include <QDir>

namespace Orvane::App {

struct AppRegistryUpdater::Impl
{
    explicit Impl(NotNull<std::shared_ptr<IProductSettingsManager>> settings) : productSettings(settings.get()) {}

    std::shared_ptr<IProductSettingsManager> productSettings;
};

AppRegistryUpdater::AppRegistryUpdater(const std::shared_ptr<IProductSettingsManager>& productSettings)
    : m_impl(std::make_unique<Impl>(productSettings))
{
}

AppRegistryUpdater::~AppRegistryUpdater() = default;

void AppRegistryUpdater::onStart()
{
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    m_impl->productSettings->SetString("Path", Util::QStringToUtf8(folder));
}

} // namespace Orvane::App
