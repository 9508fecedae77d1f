#pragma once

#include "ParamCore/SettingsImpl.h"

namespace Orvane::Proc {

/// Parameters of the frame uploader, which brings frames into the memory of
/// the graphics device before an OpenGL implementation runs. It has no values
/// of its own.
class PROCFRAMEWORK_EXPORT SettingsFrameUploader : public SettingsImpl<SettingsFrameUploader>
{
public:
    inline static const std::string CLASS_ID{"FRAME_UPLOADER"};

    SettingsFrameUploader();
    SettingsFrameUploader(const SettingsFrameUploader&);
    SettingsFrameUploader& operator=(const SettingsFrameUploader&);
    ~SettingsFrameUploader() override;

    bool operator==(const SettingsFrameUploader& other) const;
};

} // namespace Orvane::Proc
