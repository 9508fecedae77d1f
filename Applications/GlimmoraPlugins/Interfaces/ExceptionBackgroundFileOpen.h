#pragma once

#include "Applications/PhotoCore/Core/OpenExceptionGlimmora.h"
#include "GlimmoraPluginsIntExport.h"

namespace Orvane::Glimmora {

/// A background image file failed to open. The editor's core-event handler
/// catches it and shows its user description with the file's name.
class GLIMMORAPLUGINSINT_EXPORT ExceptionBackgroundFileOpen : public virtual PhotoCore::OpenExceptionGlimmora
{
public:
    ExceptionBackgroundFileOpen();
    ExceptionBackgroundFileOpen(const ExceptionBackgroundFileOpen& other);
    ExceptionBackgroundFileOpen(ExceptionBackgroundFileOpen&& other) noexcept;
    ExceptionBackgroundFileOpen& operator=(const ExceptionBackgroundFileOpen& other);
    ExceptionBackgroundFileOpen& operator=(ExceptionBackgroundFileOpen&& other) noexcept;
    ~ExceptionBackgroundFileOpen() override;
};

} // namespace Orvane::Glimmora
