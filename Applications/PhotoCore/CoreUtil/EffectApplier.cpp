#include "Applications/PhotoCore/CoreUtil/EffectApplier.h"

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/IApplyEffectHelper.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IProgressController.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <exception>
#include <string>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames;

void ApplyEffectImpl(const Proc::ICoreFactories* factories, Frames& frames,
                     const boost::intrusive_ptr<const IEffectSettings>& settings, SettingsCore& core,
                     const std::string& implName, const boost::intrusive_ptr<Helpers::IApplyEffectHelper>& helper,
                     const boost::intrusive_ptr<Core::IProgressController>& progress,
                     const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& uploader,
                     const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& downloader)
{
    const Proc::IEffectFactory& factory = *factories->GetEffectFactory();
    const std::string& classId = settings->GetEffectSettings().GetClassId();
    boost::intrusive_ptr<Proc::IEffect> effect;
    switch (settings->GetInputType()) {
    case IEffectSettings::ONE_INPUT:
        effect = factory.CreateOneInputEffect(classId, implName);
        break;
    case IEffectSettings::TWO_INPUTS:
        effect = factory.CreateTwoInputEffect(classId, implName);
        break;
    case IEffectSettings::VAR_INPUTS:
        effect = factory.CreateVarInputEffect(classId, implName);
        break;
    }
    effect->SetSettings(settings->GetEffectSettings());
    effect->SetProgressController(progress);
    if (helper)
        helper->PrepareFrames(frames, settings, core);
    if (uploader && implName == Proc::ImplNames::OGL) {
        for (boost::intrusive_ptr<Proc::IDataVideo>& frame : frames)
            if (frame)
                uploader->Process(frame);
    }
    switch (settings->GetInputType()) {
    case IEffectSettings::ONE_INPUT:
        dynamic_cast<Proc::IOneInputEffectVideo&>(*effect).Process(frames[0]);
        break;
    case IEffectSettings::TWO_INPUTS:
        dynamic_cast<Proc::ITwoInputEffectVideo&>(*effect).Process(frames[0], frames[1]);
        break;
    case IEffectSettings::VAR_INPUTS:
        frames[0] = dynamic_cast<Proc::IVarInputEffectVideo&>(*effect).Process(frames);
        break;
    }
    if (downloader)
        downloader->Process(frames[0]);
    if (helper)
        helper->ProcessSettings(core, effect);
    effect->GetStatistic();
}

std::vector<std::string> ListImplementations(const Proc::IEffectFactory& factory, const IEffectSettings& settings,
                                             const std::string& classId)
{
    switch (settings.GetInputType()) {
    case IEffectSettings::TWO_INPUTS:
        return factory.GetTwoInputImplementations(classId);
    case IEffectSettings::VAR_INPUTS:
        return factory.GetVarInputImplementations(classId);
    case IEffectSettings::ONE_INPUT:
        break;
    }
    return factory.GetOneInputImplementations(classId);
}

/// The list an attempt that another may follow works on: its own vector, so
/// that frames it replaces stay replaced only there, and its own copy of the
/// image, which effects may change in place.
Frames AttemptFrames(const Frames& frames)
{
    Frames copy = frames;
    if (!copy.empty() && copy[0])
        copy[0] = copy[0]->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    return copy;
}

} // namespace

void ApplyEffect(const Proc::ICoreFactories* factories, Frames& frames,
                 const boost::intrusive_ptr<const IEffectSettings>& settings, SettingsCore& core,
                 const boost::intrusive_ptr<Helpers::IApplyEffectHelper>& helper,
                 const boost::intrusive_ptr<Core::IProgressController>& progress, Core::PerformanceTimer&,
                 const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& uploader,
                 const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& downloader)
{
    if (settings->GetImplName() != Proc::ImplNames::DEFAULT) {
        ApplyEffectImpl(factories, frames, settings, core, settings->GetImplName(), helper, progress, uploader,
                        downloader);
        return;
    }
    const std::string classId = settings->GetEffectSettings().GetClassId();
    const std::vector<std::string> names = ListImplementations(*factories->GetEffectFactory(), *settings, classId);
    if (names.empty())
        boost::throw_exception(Proc::EffectException()
                               << TagDescription("Cannot find any effect implementation for" + classId)
                               << TagCallStack(GetCallStack()));
    std::exception_ptr firstFailure;
    for (size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        try {
            if (last) {
                ApplyEffectImpl(factories, frames, settings, core, names[i], helper, progress, uploader, downloader);
            } else {
                Frames attempt = AttemptFrames(frames);
                ApplyEffectImpl(factories, attempt, settings, core, names[i], helper, progress, uploader, downloader);
                frames = std::move(attempt);
            }
            return;
        } catch (const Exception& error) {
            const std::string* description = boost::get_error_info<TagDescription>(error);
            LOG(WARNING) << error.what() << "\n" << (description ? *description : std::string());
            if (!firstFailure)
                firstFailure = std::current_exception();
        } catch (const std::exception& error) {
            LOG(WARNING) << error.what();
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    std::rethrow_exception(firstFailure);
}

} // namespace Orvane::PhotoCore::CoreUtil
