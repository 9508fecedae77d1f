#include "Applications/PhotoCore/Helpers/BlurBokeHelper.h"

#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "ProcBridge/ErrorInfo.h"

#include <boost/exception/get_error_info.hpp>

namespace Orvane::PhotoCore::Helpers {

BlurBokeHelper::BlurBokeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                               const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, 0)
{
}

BlurBokeHelper::~BlurBokeHelper() = default;

void BlurBokeHelper::CheckException(const Exception& error) const
{
    const Proc::TranscodingErrors* code = boost::get_error_info<Proc::TagTranscodingErrorCode>(error);
    if (code && *code == Proc::TRANSCODING_ERROR_BAD_PARAMETERS)
        Details::ThrowHelperError(IMAGE_TOO_SMALL, std::nullopt, BOOST_CURRENT_LOCATION);
    throw;
}

boost::intrusive_ptr<IApplyEffectHelper> CreateBlurBokeHelper(const Proc::ICoreFactories* factories,
                                                              Core::PerformanceTimer& timer,
                                                              const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new BlurBokeHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
