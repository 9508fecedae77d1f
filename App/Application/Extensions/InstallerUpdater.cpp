#include "App/Application/Extensions/InstallerUpdater.h"

#include "CommonUtils/NotNull.h"
#include "PrefStoreManager/IProductSettingsManager.h"
#include "ZQtUtil/ProcessInfo.h"
#include "ZQtUtil/StringConversion.h"

namespace Orvane::App {

struct InstallerUpdater::Impl
{
    explicit Impl(NotNull<std::shared_ptr<IProductSettingsManager>> settings) : productSettings(settings.get()) {}

    std::shared_ptr<IProductSettingsManager> productSettings;
};

InstallerUpdater::InstallerUpdater(const std::shared_ptr<IProductSettingsManager>& productSettings)
    : m_impl(std::make_unique<Impl>(productSettings))
{
}

InstallerUpdater::~InstallerUpdater() = default;

void InstallerUpdater::onStart()
{
    m_impl->productSettings->SetString("ArchitectBits", Util::QStringToUtf8(QStringLiteral("x") + Util::AppBits()));
}

} // namespace Orvane::App
