#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBase.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Neural/NeuralException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <stdexcept>
#include <utility>

namespace Orvane::PhotoCore::Painters {

namespace {

[[noreturn]] void ThrowPackageNotImplemented(const boost::source_location& location)
{
    boost::throw_exception(std::runtime_error("not implemented\n" + GetCallStack()), location);
}

boost::intrusive_ptr<SettingsPainterEffectsPackage> PackageSettingsOf(const IPhotoCorePainter::Initializer& initializer)
{
    if (!initializer.settings || !*initializer.settings)
        return nullptr;
    // The painter settings are the tool's; the package only reads them and
    // clears the one-shot reset flag, which is mutable.
    return boost::intrusive_ptr<SettingsPainterEffectsPackage>(const_cast<SettingsPainterEffectsPackage*>(
        dynamic_cast<const SettingsPainterEffectsPackage*>(initializer.settings->get())));
}

} // namespace

PhotoCorePainterEffectsPackageBase::PhotoCorePainterEffectsPackageBase(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      m_settings(PackageSettingsOf(initializer)),
      m_basicFrameIndex(m_undo ? m_undo->GetCurrentStep() : 0),
      m_packageName(m_settings ? m_settings->GetPackageName() : std::string())
{
    const Helpers::ApplyEffectHelperFactory helpers(m_factories, m_helperTimer, m_undo);
    m_alphaHelper = boost::dynamic_pointer_cast<Helpers::AlphaHelper>(
        helpers.Create(Helpers::ApplyEffectHelperFactory::ALPHA_HELPER));
    m_converter = m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                                        Proc::ImplNames::DEFAULT);
}

PhotoCorePainterEffectsPackageBase::~PhotoCorePainterEffectsPackageBase()
{
    JoinWorker();
    std::lock_guard<std::mutex> run(m_runMutex);
    std::lock_guard<std::mutex> pass(m_passMutex);
}

void PhotoCorePainterEffectsPackageBase::JoinWorker()
{
    if (m_worker && m_worker->joinable())
        m_worker->join();
}

const SettingsCore* PhotoCorePainterEffectsPackageBase::FindResumedState() const
{
    const SettingsCore& current = m_undo->GetSettings(-1);
    if (current.SettingsEffects().PackageSettings().GetPackageName() != m_packageName)
        return nullptr;
    return &current;
}

void PhotoCorePainterEffectsPackageBase::Start(int, int)
{
    if (const SettingsCore* resumed = FindResumedState()) {
        const EffectsSettingsPackage& package = resumed->SettingsEffects().PackageSettings();
        if (m_settings && m_settings->GetResetBasicFrameIndex())
            m_settings->SetResetBasicFrameIndex(false);
        else if (package.GetPackageIndex() != Const::NO_VALUE)
            m_basicFrameIndex = package.GetPackageIndex();
        EffectSet resumedEffects;
        for (const auto& effect : resumed->SettingsEffects().Effects())
            if (effect)
                Replace(resumedEffects, effect->Clone());
        if (!resumedEffects.empty()) {
            std::lock_guard<std::mutex> lock(m_effectsMutex);
            m_effects = std::move(resumedEffects);
        }
    }
    const Frame basic = m_undo->GetStepFrame(m_basicFrameIndex);
    m_sourceFrame = basic ? basic->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr;
    if (m_settings && m_settings->GetIsNeedRestoreAlpha())
        m_alphaHelper->KeepAlpha(m_sourceFrame);
}

IPhotoCorePainter::PaintPatch PhotoCorePainterEffectsPackageBase::PaintXY(int, int)
{
    ThrowPackageNotImplemented(BOOST_CURRENT_LOCATION);
}

void PhotoCorePainterEffectsPackageBase::ApplyEffects(const EffectsSettings& effects, FrameCallback callback,
                                                      bool deferred)
{
    const EffectsSettings::EffectList& list = effects.Effects();
    if (list.empty() || !list.front()) {
        m_cleared = true;
        std::lock_guard<std::mutex> lock(m_effectsMutex);
        m_previewCallback = nullptr;
        return;
    }
    bool startRun = false;
    {
        std::lock_guard<std::mutex> lock(m_effectsMutex);
        for (const auto& effect : list)
            if (effect)
                Replace(m_effects, effect);
        m_previewCallback = std::move(callback);
        m_newWork = true;
        // Decided under the same mutex under which the worker gives up, so
        // either the worker sees this update or a new run starts.
        if (!deferred && !m_running) {
            m_running = true;
            startRun = true;
        }
    }
    if (startRun) {
        JoinWorker();
        std::promise<int> done;
        std::future<int> finished = done.get_future();
        try {
            m_worker =
                std::make_shared<std::thread>(&PhotoCorePainterEffectsPackageBase::RunWorker, this, std::move(done));
        } catch (...) {
            m_running = false;
            throw;
        }
        finished.get();
    }
    ++m_paintedCount;
}

void PhotoCorePainterEffectsPackageBase::RunWorker(std::promise<int> done)
{
    std::lock_guard<std::mutex> run(m_runMutex);
    std::lock_guard<std::mutex> pass(m_passMutex);
    for (;;) {
        EffectSet effects;
        FrameCallback callback;
        {
            std::lock_guard<std::mutex> lock(m_effectsMutex);
            if (!m_newWork) {
                m_running = false;
                ++m_callCount;
                done.set_value(1);
                return;
            }
            m_newWork = false;
            effects = m_effects;
            callback = m_previewCallback;
        }
        try {
            RunPass(effects, callback);
        } catch (const Proc::Neural::NeuralException&) {
            {
                std::lock_guard<std::mutex> lock(m_effectsMutex);
                m_running = false;
            }
            done.set_exception(std::current_exception());
            return;
        } catch (...) {
            LOG(WARNING) << "Effects package error: " << boost::current_exception_diagnostic_information();
        }
    }
}

void PhotoCorePainterEffectsPackageBase::RunPass(const EffectSet& effects, const FrameCallback& callback)
{
    VLOG(30) << "Effects package started";
    if (!m_sourceFrame)
        throw std::logic_error("The effects package has no source frame before Start");
    Frame base = m_sourceFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    Frame work = base->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    const Proc::CropInfo roi = m_settings ? m_settings->GetROI() : Proc::CropInfo();
    const Conf::FrameInfo info = base->GetFrameInfo();
    bool cropped = false;
    if (roi != Proc::CropInfo() && roi.right - roi.left < info.width && roi.bottom - roi.top < info.height) {
        work->Crop(roi.left, roi.top, roi.right - roi.left, roi.bottom - roi.top);
        if (base->GetPixFmt() != m_converterFormat) {
            m_converter->SetSettings(Proc::SettingsColorspaceConverter(base->GetPixFmt(), true));
            m_converterFormat = base->GetPixFmt();
        }
        cropped = true;
    }
    for (const Effect& effect : effects)
        ApplyImpl(work, effect);
    if (cropped) {
        m_converter->Process(work);
        Proc::CopyDataVideo(work, base, static_cast<int32_t>(roi.left), static_cast<int32_t>(roi.top));
    } else {
        base = work;
    }
    if (base) {
        m_alphaHelper->RestoreAlpha(base);
        callback(base);
    }
    VLOG(30) << "Effects package done";
}

void PhotoCorePainterEffectsPackageBase::ClearSelection()
{
}

void PhotoCorePainterEffectsPackageBase::Commit(bool)
{
    if (!m_cleared) {
        std::lock_guard<std::mutex> run(m_runMutex);
        std::lock_guard<std::mutex> pass(m_passMutex);
        SettingsCore state = MakeSettingsCore();
        if (m_settings)
            state.SettingsEffects().StatisticsSettings() = m_settings->GetStatisticSettings();
        EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
        if (package.GetCurrentToolID() == IToolsId::NONE && m_drawer)
            package.SetCurrentTool(m_drawer->GetCurrentToolID());
        Frame video = m_sourceFrame;
        ApplyOnSave(video, state);
        return;
    }
    const SettingsCore state = m_undo->GetSettings(static_cast<int>(m_basicFrameIndex));
    m_undo->AddStep(state, m_sourceFrame, m_undo->GetStepMask(Const::NO_VALUE), MaskInfo());
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEffectsPackageBase::GetVideo(bool) const
{
    ThrowPackageNotImplemented(BOOST_CURRENT_LOCATION);
}

void PhotoCorePainterEffectsPackageBase::ApplyOnSave(Frame&, const SettingsCore&) const
{
    ThrowPackageNotImplemented(BOOST_CURRENT_LOCATION);
}

void PhotoCorePainterEffectsPackageBase::ApplyImpl(Frame&, Effect) const
{
    ThrowPackageNotImplemented(BOOST_CURRENT_LOCATION);
}

PhotoCorePainterEffectsPackageBase::EffectSet PhotoCorePainterEffectsPackageBase::CopyEffects() const
{
    std::lock_guard<std::mutex> lock(m_effectsMutex);
    return m_effects;
}

SettingsCore PhotoCorePainterEffectsPackageBase::MakeSettingsCore() const
{
    const SettingsCore& current = m_undo->GetSettings(-1);
    SettingsCore state;
    state.SettingsPassThrough() = current.SettingsPassThrough();
    state.SettingsGeneral() = current.SettingsGeneral();
    EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
    package.SetPackageName(m_packageName);
    package.SetPackageIndex(m_basicFrameIndex);
    if (m_settings) {
        package.SetPresetName(m_settings->GetPresetName());
        package.SetPresetGroupIndex(m_settings->GetPresetGroupIndex());
        package.SetDrawingToolName(m_settings->GetDrawingToolName());
    }
    for (const Effect& effect : CopyEffects())
        state.SettingsEffects().Effects().push_back(effect->Clone());
    return state;
}

} // namespace Orvane::PhotoCore::Painters
