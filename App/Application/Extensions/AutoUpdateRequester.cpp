#include "App/Application/Extensions/AutoUpdateRequester.h"

#include "AppKernel/ICustomizationManager.h"
#include "CommonUtils/NotNull.h"
#include "PrefStoreManager/IProductSettingsManager.h"

#include <QObject>
#include <QTimer>

namespace Orvane::App {

struct AutoUpdateRequester::Impl
{
    Impl(NotNull<std::shared_ptr<ICustomizationManager>> customizationManager,
         NotNull<std::shared_ptr<IProductSettingsManager>> productSettingsManager)
        : customization(customizationManager.get()), productSettings(productSettingsManager.get())
    {
    }

    std::shared_ptr<ICustomizationManager> customization;
    std::shared_ptr<IProductSettingsManager> productSettings;
    std::function<void()> requestCallback;
    // The context of the delayed request: the request goes with it.
    QObject context;
};

AutoUpdateRequester::AutoUpdateRequester(const std::shared_ptr<ICustomizationManager>& customization,
                                         const std::shared_ptr<IProductSettingsManager>& productSettings)
    : m_impl(std::make_unique<Impl>(customization, productSettings))
{
}

AutoUpdateRequester::~AutoUpdateRequester() = default;

void AutoUpdateRequester::onStart()
{
    if (!m_impl->productSettings->GetBool("autoUpdate", true))
        return;
    Impl* impl = m_impl.get();
    QTimer::singleShot(RequestDelayMs, Qt::PreciseTimer, &impl->context, [impl] {
        if (impl->requestCallback)
            impl->requestCallback();
    });
}

void AutoUpdateRequester::setAutoUpdateRequestCallback(const std::function<void()>& callback)
{
    m_impl->requestCallback = callback;
}

} // namespace Orvane::App
