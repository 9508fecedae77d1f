#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequester.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GeneralUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequesterImpl.h"

namespace Orvane::Glimmora {

PreviewRequester::PreviewRequester() : m_impl(std::make_unique<PreviewRequesterImpl>()), m_id(GenerateRequestId())
{
}

PreviewRequester::PreviewRequester(PreviewRequester&& other) noexcept : m_id(other.m_id)
{
    // A request in progress is bound to the other object's address, which
    // will no longer withdraw it once its emitter is gone.
    other.UnregisterPreviewRequest();
    m_impl = std::move(other.m_impl);
}

PreviewRequester& PreviewRequester::operator=(PreviewRequester&& other) noexcept
{
    if (this != &other) {
        // Requests in progress are bound to the old addresses and identities.
        UnregisterPreviewRequest();
        other.UnregisterPreviewRequest();
        m_impl = std::move(other.m_impl);
        m_id = other.m_id;
    }
    return *this;
}

PreviewRequester::~PreviewRequester()
{
    UnregisterPreviewRequest();
}

void PreviewRequester::RegisterPreviewRequest(const QString& itemId, const ioPath& path, int width, int height)
{
    if (m_impl)
        emit m_impl->registerPreviewRequest(this, itemId, path, width, height);
}

void PreviewRequester::UnregisterPreviewRequest()
{
    if (m_impl)
        emit m_impl->unregisterPreviewRequest(this);
}

uint64_t PreviewRequester::GetId() const
{
    return m_id;
}

bool PreviewRequester::NonCachedRequired() const
{
    return false;
}

} // namespace Orvane::Glimmora
