#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/INPSSavesCounter.h"

#include <memory>

namespace Orvane::App {
class ISettingsManager;
}

namespace Orvane::Glimmora {

/// The save counter of a user who has not answered the survey yet: the
/// survey is due at the third and the sixth save. The count survives
/// restarts in the application setting "npsSavesCount" while it is 7 or
/// less; once past 7 it is no longer written, so the stored count stays that
/// of the last run that ended at 7 or below.
class GLIMMORAUTIL_EXPORT NPSSavesCounter : public INPSSavesCounter
{
public:
    static const char* const KEY_SAVES_COUNT;

    explicit NPSSavesCounter(std::shared_ptr<App::ISettingsManager> settings);
    ~NPSSavesCounter() override;

    void OnSave() override;
    bool IsNpsRequired() override;

private:
    std::shared_ptr<App::ISettingsManager> settings;
    int count;
};

} // namespace Orvane::Glimmora
