#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>

namespace Orvane::Proc {

/// Parameters of the frame downloader, which brings frames from the memory of
/// the graphics device back into system memory after an effect ran.
class PROCFRAMEWORK_EXPORT SettingsFrameDownloader : public SettingsImpl<SettingsFrameDownloader>
{
public:
    inline static const std::string CLASS_ID{"FRAME_DOWNLOADER"};

    /// Colour space 0: the frame's own.
    explicit SettingsFrameDownloader(int32_t preferredColorSpace = 0);
    SettingsFrameDownloader(const SettingsFrameDownloader&);
    SettingsFrameDownloader& operator=(const SettingsFrameDownloader&);
    ~SettingsFrameDownloader() override;

    bool operator==(const SettingsFrameDownloader& other) const;

    /// The colour space a downloaded frame should come in (0: the frame's own).
    int32_t GetPreferredColorSpace() const { return m_preferredColorSpace; }
    void SetPreferredColorSpace(int32_t value) { m_preferredColorSpace = value; }

private:
    int32_t m_preferredColorSpace = 0;
};

} // namespace Orvane::Proc
