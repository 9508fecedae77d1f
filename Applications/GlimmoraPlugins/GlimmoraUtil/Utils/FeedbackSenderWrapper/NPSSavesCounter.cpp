#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NPSSavesCounter.h"

#include "PrefStoreManager/ISettingsManager.h"

namespace Orvane::Glimmora {

const char* const NPSSavesCounter::KEY_SAVES_COUNT = "npsSavesCount";

NPSSavesCounter::NPSSavesCounter(std::shared_ptr<App::ISettingsManager> settings)
    : settings(std::move(settings)), count(this->settings->GetInt(KEY_SAVES_COUNT, 0))
{
}

NPSSavesCounter::~NPSSavesCounter()
{
    if (count <= 7)
        settings->SetInt(KEY_SAVES_COUNT, count);
}

void NPSSavesCounter::OnSave()
{
    ++count;
}

bool NPSSavesCounter::IsNpsRequired()
{
    return count <= 6 && count % 3 == 0;
}

} // namespace Orvane::Glimmora
