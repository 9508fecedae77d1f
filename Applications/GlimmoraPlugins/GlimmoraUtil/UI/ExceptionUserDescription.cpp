#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ExceptionUserDescription.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ErrorTexts.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Proc/Effects/Interfaces/EffectsPhotoError.h"
#include "Proc/Neural/NeuralException.h"
#include "ProcBridge/ErrorInfo.h"
#include "XylException/Exception.h"

#include <boost/exception/get_error_info.hpp>

namespace Orvane::Glimmora {

namespace {

const char kModelNotInstalled[] = "Model not installed: ";

template <class Tag>
const TranslationStringReference* Lookup(const Exception& exception,
                                         const TranslationStringReference* (*table)(int32_t))
{
    const auto* code = boost::get_error_info<Tag>(exception);
    return code ? table(static_cast<int32_t>(*code)) : nullptr;
}

bool IsMissingModel(const Exception& exception)
{
    const auto* code = boost::get_error_info<Proc::Neural::TagNeuralErrorCode>(exception);
    const std::string* description = boost::get_error_info<TagDescription>(exception);
    return code && *code == Proc::Neural::NeuralError::ModelFileNotFound && description
           && description->rfind(kModelNotInstalled, 0) == 0;
}

} // namespace

QString GetExceptionUserDescription(const Exception& exception, bool& isUnknown)
{
    isUnknown = false;
    const TranslationStringReference* text =
        Lookup<Proc::TagTranscodingErrorCode>(exception, ErrorTexts::ForTranscoding);
    if (!text)
        text = Lookup<PhotoCore::TagPhotoCoreErrorCode>(exception, ErrorTexts::ForCore);
    if (!text)
        text = Lookup<Proc::EffectsPhotoErrorInfo>(exception, ErrorTexts::ForPhotoEffect);
    if (!text && !IsMissingModel(exception))
        text = Lookup<Proc::Neural::TagNeuralErrorCode>(exception, ErrorTexts::ForNeural);
    if (text)
        return text->GetTranslated();
    if (const std::string* description = boost::get_error_info<TagDescription>(exception))
        return QString::fromStdString(*description);
    isUnknown = true;
    return UtilTexts::EXCEPTION("Unknown error").GetTranslated();
}

QString GetNotEnoughMemoryUserDescription()
{
    return UtilTexts::EXCEPTION("Not enough memory").GetTranslated();
}

QString GetUnknownErrorMinorUpdateUserDescription()
{
    return UtilTexts::EXCEPTION("An error has occurred. Please download the new version of the program.")
        .GetTranslated();
}

} // namespace Orvane::Glimmora
