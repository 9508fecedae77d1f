#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IPreviewRequester.h"

#include "XylFilesystem/ioPath.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Orvane::Glimmora {

class PreviewRequesterImpl;

/// The ready-made base of preview requesters: it sends requests to every
/// preview request manager and withdraws them; a subclass shows what
/// OnPreviewReady delivers. Created, used and destroyed on the GUI thread.
/// @code
/// class Tile : public QWidget, public Glimmora::PreviewRequester
/// {
///     void OnPreviewReady(Mode mode, const QPixmap& preview) override { m_label->setPixmap(preview); }
/// };
/// tile.RegisterPreviewRequest(itemId, path, 160, 120);
/// @endcode
/// One request is in progress at a time: while it is, further requests are
/// only answered from the caches.
class GLIMMORAUTIL_EXPORT PreviewRequester : public virtual PhotoUtil::IPreviewRequester
{
public:
    PreviewRequester();
    /// Takes over the emitter and the id; a request in progress of the other
    /// object is withdrawn, and the moved-from object sends nothing.
    PreviewRequester(PreviewRequester&& other) noexcept;
    PreviewRequester& operator=(PreviewRequester&& other) noexcept;
    PreviewRequester(const PreviewRequester&) = delete;
    PreviewRequester& operator=(const PreviewRequester&) = delete;
    /// Withdraws the request in progress, so no manager calls a gone object.
    ~PreviewRequester() override;

    /// Asks for a preview of width x height device pixels (both above zero)
    /// of the file. The item id travels with the cached frame to the
    /// persistent store; empty when the caller has none.
    void RegisterPreviewRequest(const QString& itemId, const ioPath& path, int width, int height);
    void UnregisterPreviewRequest();

    uint64_t GetId() const override;
    bool NonCachedRequired() const override;

private:
    std::unique_ptr<PreviewRequesterImpl> m_impl;
    uint64_t m_id;
};

} // namespace Orvane::Glimmora
