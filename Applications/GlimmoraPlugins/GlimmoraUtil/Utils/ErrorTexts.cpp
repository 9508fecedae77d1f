#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ErrorTexts.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/UtilTables.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"

namespace Orvane::Glimmora {

namespace {

const TranslationStringReference* Find(const std::vector<UtilTables::ErrorRow>& table, int32_t code)
{
    for (const UtilTables::ErrorRow& row : table)
        if (row.first == code)
            return &UtilTexts::EXCEPTION(row.second);
    return nullptr;
}

} // namespace

const TranslationStringReference* ErrorTexts::ForTranscoding(int32_t code)
{
    return Find(UtilTables::TRANSCODING_ERRORS, code);
}

const TranslationStringReference* ErrorTexts::ForCore(int32_t code)
{
    return Find(UtilTables::CORE_ERRORS, code);
}

const TranslationStringReference* ErrorTexts::ForPhotoEffect(int32_t code)
{
    return Find(UtilTables::PHOTO_EFFECT_ERRORS, code);
}

const TranslationStringReference* ErrorTexts::ForNeural(int32_t code)
{
    return Find(UtilTables::NEURAL_ERRORS, code);
}

} // namespace Orvane::Glimmora
