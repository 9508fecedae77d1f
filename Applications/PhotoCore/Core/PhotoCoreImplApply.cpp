#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/ApplyStatistics.h"
#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/UniqueUndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SpecialApplyHandlers.h"
#include "Applications/PhotoCore/CoreUtil/EffectApplier.h"
#include "Applications/PhotoCore/Helpers/IApplyEffectHelper.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "XylException/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Orvane::PhotoCore {

namespace {

using ApplyEffectList = EffectsSettings::EffectList;

bool HasMode(const IEffectSettings& effect, HelperSettings::ApplyMode bit)
{
    return (effect.GetHelperSettings().GetApplyMode() & bit) != 0;
}

/// The effects in the order of their ranks when the map ranks every one of
/// them (equal ranks by class id), else in the caller's order.
ApplyEffectList OrderEffects(const ApplyEffectList& effects, const IPhotoCoreDrawer::EffectOrder& order)
{
    ApplyEffectList ordered = effects;
    const auto ranked = [&order](const boost::intrusive_ptr<IEffectSettings>& effect) {
        return order.count(effect->GetEffectSettings().GetClassId()) != 0;
    };
    if (!std::all_of(ordered.begin(), ordered.end(), ranked))
        return ordered;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [&order](const boost::intrusive_ptr<IEffectSettings>& a, const boost::intrusive_ptr<IEffectSettings>& b) {
            const std::string& idA = a->GetEffectSettings().GetClassId();
            const std::string& idB = b->GetEffectSettings().GetClassId();
            const int rankA = order.at(idA);
            const int rankB = order.at(idB);
            return rankA != rankB ? rankA < rankB : idA < idB;
        });
    return ordered;
}

/// The mask record of an intermediate step: the palette blender over black.
MaskInfo IntermediateMaskInfo()
{
    return MaskInfo(Proc::CropInfo(), MaskInfo::MaskInfoEx(Blender::IBlender::Initializer(
                                          Blender::IBlender::Initializer::Palette, Proc::Color::Black(0), false)));
}

} // namespace

void PhotoCoreImpl::ApplyEffect(const EffectsSettings& effects, const EffectOrder& order)
{
    // A running operation owns the undo engine; its request would be dropped
    // anyway, and the current state must not be read while it changes.
    if (m_running)
        return;
    const SettingsCore next = IPhotoCore::PrepareFrameInfo(UndoEngine().GetSettings(-1), effects);
    RunOperation([this, next, order]() { ApplySettingsTask(next, order); }, effects);
}

void PhotoCoreImpl::ApplySettings(const SettingsCore& settings, const EffectOrder& order)
{
    if (m_running)
        return;
    const SettingsCore next = IPhotoCore::PrepareFrameInfo(UndoEngine().GetSettings(-1), settings);
    RunOperation([this, next, order]() { ApplySettingsTask(next, order); }, settings.SettingsEffects());
}

void PhotoCoreImpl::ApplySettingsTask(const SettingsCore& next, const EffectOrder& order)
{
    const EffectsSettings& effects = next.SettingsEffects();
    try {
        const bool applied = ApplySettingsImpl(next, order);
        AppliedStatistic statistic = MakeApplyStatistic(*this, effects, applied);
        // The settings that ask the core to send their event have had it sent.
        m_appliedStatistic = effects.StatisticsSettings().NeedSendByCore() ? AppliedStatistic() : std::move(statistic);
    } catch (const PhotoUtil::ImageLoaderException&) {
        // The loader has reported its failure itself.
        SetNotifyEvent(NOTIFY_FAILED);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        SetNotifyEvent(NOTIFY_FAILED);
        try {
            PublishThrowEvent(*this, error, GetCurrentToolID(), effects, GetErrorParameters());
        } catch (...) {
            LOG(ERROR) << "Cannot report a failed apply: " << boost::current_exception_diagnostic_information();
        }
    }
    m_running = false;
}

bool PhotoCoreImpl::ApplySettingsImpl(const SettingsCore& next, const EffectOrder& order)
{
    IPhotoCoreUndo& undo = UndoEngine();
    uint32_t base = next.SettingsEffects().PackageSettings().GetPackageIndex();
    if (base == Const::NO_VALUE)
        base = undo.GetCurrentStep();
    boost::intrusive_ptr<Proc::IDataVideo> working = undo.GetStepFrame(base);
    if (working)
        working = working->Copy(Proc::IDataVideo::COPY_MODE_DEEP);

    ProcessEffectSettings process;
    SettingsCore state(next);
    EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
    package.SetCurrentTool(GetCurrentToolID());
    package.SetPackageIndex(base);

    RAII::UniqueUndoTransactionGuard transaction(*undo.GetTransactionManager(), true);

    const ApplyEffectList& requested = state.SettingsEffects().Effects();
    const bool oneInputOnly =
        std::all_of(requested.begin(), requested.end(), [](const boost::intrusive_ptr<IEffectSettings>& effect) {
            return effect->GetInputType() == IEffectSettings::ONE_INPUT;
        });
    if (oneInputOnly && ApplyFromHistory(state)) {
        SetNotifyEvent(NOTIFY_FINISHED);
        return true;
    }

    const ApplyEffectList effects = OrderEffects(requested, order);
    uint32_t count = undo.GetCurrentStep();
    bool undoSet = false;
    for (auto effect = effects.begin(); effect != effects.end(); ++effect) {
        Frames frames{working, nullptr};
        if (!ApplyOneEffect(effect, state, frames, process)) {
            SetNotifyEvent(NOTIFY_FINISHED);
            return !m_stop;
        }
        working = frames[0];
        if ((*effect)->GetHelperSettings().GetUndoSet())
            undoSet = true;
        if (HasMode(**effect, HelperSettings::APPLY_UNDO_STEP)) {
            working = ConvertToCoreFormat(working);
            ++count;
            package.SetEffectIndex(count);
            undo.AddStep(state, working, process.mask, IntermediateMaskInfo());
        }
    }
    if (m_stop)
        return false;

    if (working) {
        ++m_applyCount;
        const bool replace = !effects.empty() && HasMode(*effects.back(), HelperSettings::APPLY_REPLACE_STEP);
        if (replace) {
            ReplaceCurrentFrame(working);
        } else {
            working = ConvertToCoreFormat(working);
            if (undoSet) {
                const uint32_t current = undo.GetCurrentStep();
                package.SetPackageIndex(undo.GetSettings(-1).SettingsEffects().PackageSettings().GetPackageIndex());
                package.SetEffectIndex(current);
                undo.AddFrameStep(state, working, process.mask, MaskInfo());
            } else if (effects.empty() || !HasMode(*effects.back(), HelperSettings::APPLY_UNDO_STEP)) {
                package.SetEffectIndex(count + 1);
                undo.AddStep(state, working, process.mask, MaskInfo());
            }
            const int blendSource = next.SettingsEffects().PackageSettings().GetBlendSource();
            if (blendSource != 0) {
                package.SetBlendSource(blendSource);
                ApplyFromHistory(state);
            }
        }
    }
    for (const auto& [shape, frame] : process.shapes)
        ApplyShape(shape, frame);
    SetNotifyEvent(NOTIFY_FINISHED);
    return true;
}

PhotoCoreImpl::EffectHandler PhotoCoreImpl::FindEffectHandler(const std::string& classId)
{
    switch (SpecialApplyHandlers::Find(classId)) {
    case SpecialApplyHandlers::TILE:
        return &PhotoCoreImpl::ProcessEffectTile;
    case SpecialApplyHandlers::REMOVE_BACKGROUND:
        return &PhotoCoreImpl::ProcessEffectRemoveBackground;
    case SpecialApplyHandlers::DEFAULT:
        break;
    }
    return &PhotoCoreImpl::ApplyEffectDefault;
}

bool PhotoCoreImpl::ApplyOneEffect(EffectsSettings::EffectList::const_iterator effect, SettingsCore& state,
                                   Frames& frames, ProcessEffectSettings& process)
{
    if (frames.size() < 2)
        frames.resize(2);
    const EffectHandler handler = FindEffectHandler((*effect)->GetEffectSettings().GetClassId());
    return (this->*handler)(*effect, state, frames, process);
}

void PhotoCoreImpl::RunEffect(Frames& frames, const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state,
                              const boost::intrusive_ptr<Helpers::IApplyEffectHelper>& helper)
{
    try {
        CoreUtil::ApplyEffect(m_factories, frames, effect, state, helper,
                              boost::intrusive_ptr<Core::IProgressController>(this), m_timer, m_frameUploader,
                              m_frameDownloader);
    } catch (const Exception& error) {
        helper->CheckException(error);
    } catch (const std::exception& error) {
        helper->CheckException(error);
    }
}

bool PhotoCoreImpl::ApplyEffectDefault(const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state,
                                       Frames& frames, ProcessEffectSettings& process)
{
    const std::string classId = effect->GetEffectSettings().GetClassId();
    const boost::intrusive_ptr<Helpers::IApplyEffectHelper> helper = m_helperFactory.Create(classId);

    LOG(INFO) << classId << ": prepare";
    helper->PrepareEffect(frames, effect, state);
    if (HasMode(*effect, HelperSettings::APPLY_PREPARE_ONLY))
        return false;

    LOG(INFO) << classId << ": run";
    if (!state.SettingsEffects().GetWaitApply())
        ProgressController()->Notify(NOTIFY_START);
    RunEffect(frames, effect, state, helper);

    if (process.mask && effect->GetInputType() == IEffectSettings::ONE_INPUT) {
        const bool runOnMask = HasMode(*effect, HelperSettings::APPLY_RUN_ON_MASK);
        if (runOnMask || HasMode(*effect, HelperSettings::APPLY_KEEP_MASK))
            process.mask = UndoEngine().GetStepMask(Const::NO_VALUE);
        if (process.mask && runOnMask) {
            LOG(INFO) << classId << ": run mask";
            Frames mask{process.mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP)};
            RunEffect(mask, effect, state, helper);
            process.mask = mask[0];
        }
    }

    if (m_stop) {
        LOG(INFO) << classId << ": cancelled";
        return false;
    }
    LOG(INFO) << classId << ": postprocess";
    helper->PostprocessFrame(frames[0]);
    if (process.runShapeStep)
        helper->ProcessShape(*this, frames[0], effect);
    LOG(INFO) << classId << ": done";
    return true;
}

bool PhotoCoreImpl::ApplyFromHistory(const SettingsCore& state)
{
    IPhotoCoreUndo& undo = UndoEngine();
    const uint32_t index = undo.FindSettings(state.SettingsEffects());
    if (index == Const::NO_VALUE)
        return false;
    // A copy: pushing a step may move the stored states.
    const SettingsCore stored = undo.GetSettings(int(index));
    const EffectsSettingsPackage& storedPackage = stored.SettingsEffects().PackageSettings();
    SettingsCore reused(state);
    reused.SettingsEffects().PackageSettings().SetEffectIndex(storedPackage.GetEffectIndex());

    const int blendSource = state.SettingsEffects().PackageSettings().GetBlendSource();
    if (blendSource == storedPackage.GetBlendSource()) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = undo.GetStepFrame(index);
        undo.AddStep(reused, frame ? frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : frame, nullptr, MaskInfo());
        return true;
    }

    boost::intrusive_ptr<Proc::IDataVideo> base = undo.GetStepFrame(storedPackage.GetPackageIndex());
    boost::intrusive_ptr<Proc::IDataVideo> result = undo.GetStepFrame(storedPackage.GetEffectIndex());
    if (!base || !result)
        throw std::runtime_error("A step to blend from history has no frame");
    result = result->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    if (base->GetPixFmt() != result->GetPixFmt()) {
        if (!m_historyConverter)
            m_historyConverter = m_factories->GetEffectFactory()->CreateOneInputEffect(
                Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
        m_historyConverter->SetSettings(Proc::SettingsColorspaceConverter(result->GetPixFmt(), true));
        // The stored frame stays as it is: the converter may work in place.
        base = base->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        m_historyConverter->Process(base);
    }
    Proc::SettingsEffectImageBlender blend;
    blend.SetAlpha(blendSource);
    m_imageBlender->SetSettings(blend);
    m_imageBlender->Process(result, base);
    undo.AddStep(reused, result, nullptr, MaskInfo());
    return true;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::ConvertToCoreFormat(boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    if (!frame)
        return frame;
    std::lock_guard<std::mutex> lock(m_converterMutex);
    m_converter->Process(frame);
    return frame;
}

void PhotoCoreImpl::ReplaceCurrentFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    IPhotoCoreUndo& undo = UndoEngine();
    const SettingsCore current = undo.GetSettings(-1);
    const MaskInfo maskInfo = undo.GetMaskInfo(-1);
    undo.AddFrameStep(current, frame, undo.GetStepMask(Const::NO_VALUE), maskInfo);
}

PhotoCoreImpl::ShapeFrames PhotoCoreImpl::ApplyEffectToFrames(Frames& frames, const SettingsCore& settings,
                                                              ApplyEffectMode mode)
{
    ShapeFrames shapes;
    if (RunEffectsOnFrames(frames, settings, mode, shapes))
        SetNotifyEvent(NOTIFY_FINISHED);
    return shapes;
}

bool PhotoCoreImpl::RunEffectsOnFrames(Frames& frames, const SettingsCore& settings, ApplyEffectMode mode,
                                       ShapeFrames& shapes)
{
    ProcessEffectSettings process;
    SettingsCore state(settings);
    const ApplyEffectList& effects = state.SettingsEffects().Effects();
    for (auto effect = effects.begin(); effect != effects.end(); ++effect)
        if (!ApplyOneEffect(effect, state, frames, process)) {
            shapes = std::move(process.shapes);
            return false;
        }
    if (!frames.empty() && frames[0] && mode == CONVERT_TO_WORKING_FORMAT)
        frames[0] = m_workingFormat.Convert(frames[0]);
    for (auto& shape : process.shapes)
        shape.second = m_workingFormat.Convert(shape.second);
    shapes = std::move(process.shapes);
    return true;
}

} // namespace Orvane::PhotoCore
