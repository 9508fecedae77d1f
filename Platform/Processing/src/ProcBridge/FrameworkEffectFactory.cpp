#include "Platform/Processing/src/ProcBridge/FrameworkEffectFactory.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsFrameDownloader.h"
#include "ParamCore/SettingsFrameUploader.h"
#include "Platform/Processing/src/ProcBridge/AlphaExtractorEffect.h"
#include "Platform/Processing/src/ProcBridge/AlphaInserterEffect.h"
#include "Platform/Processing/src/ProcBridge/BlurEffect.h"
#include "Platform/Processing/src/ProcBridge/ColorBalanceEffect.h"
#include "Platform/Processing/src/ProcBridge/ColorspaceConverterEffect.h"
#include "Platform/Processing/src/ProcBridge/CropEffect.h"
#include "Platform/Processing/src/ProcBridge/ExtraAlphaExtractorEffect.h"
#include "Platform/Processing/src/ProcBridge/FlipEffect.h"
#include "Platform/Processing/src/ProcBridge/IdentityEffect.h"
#include "Platform/Processing/src/ProcBridge/ImageBlenderEffect.h"
#include "Platform/Processing/src/ProcBridge/MidEqualizerEffect.h"
#include "Platform/Processing/src/ProcBridge/NoiseEffect.h"
#include "Platform/Processing/src/ProcBridge/PadEffect.h"
#include "Platform/Processing/src/ProcBridge/PosterizeEffect.h"
#include "Platform/Processing/src/ProcBridge/ResizerEffect.h"
#include "Platform/Processing/src/ProcBridge/RotateEffect.h"
#include "Platform/Processing/src/ProcBridge/SmartBlurEffect.h"
#include "Platform/Processing/src/ProcBridge/TransposeEffect.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IVarInputEffectVideo.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Proc {

namespace {

template <class TEffect, class TInterface>
std::pair<std::string, std::function<boost::intrusive_ptr<TInterface>()>> Entry()
{
    return {ImplNames::FFMPEG, [] { return boost::intrusive_ptr<TInterface>(new TEffect()); }};
}

} // namespace

FrameworkEffectFactory::FrameworkEffectFactory()
{
    m_oneInput[SettingsResizer::CLASS_ID].push_back(Entry<ResizerEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsColorspaceConverter::CLASS_ID].push_back(
        Entry<ColorspaceConverterEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectFlip::CLASS_ID].push_back(Entry<FlipEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectTranspose::CLASS_ID].push_back(Entry<TransposeEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectPad::CLASS_ID].push_back(Entry<PadEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectCrop::CLASS_ID].push_back(Entry<CropEffect, IOneInputEffectVideo>());
    m_twoInput[SettingsEffectImageBlender::CLASS_ID].push_back(Entry<ImageBlenderEffect, ITwoInputEffectVideo>());
    m_twoInput[SettingsEffectAlphaInserter::CLASS_ID].push_back(Entry<AlphaInserterEffect, ITwoInputEffectVideo>());
    m_twoInput[SettingsEffectMidEqualizer::CLASS_ID].push_back(Entry<MidEqualizerEffect, ITwoInputEffectVideo>());
    m_oneInput[SettingsEffectExtraAlphaExtractor::CLASS_ID].push_back(
        Entry<ExtraAlphaExtractorEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectAlphaExtractor::CLASS_ID].push_back(Entry<AlphaExtractorEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectBlur::CLASS_ID].push_back(Entry<BlurEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectColorBalance::CLASS_ID].push_back(Entry<ColorBalanceEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectPosterize::CLASS_ID].push_back(Entry<PosterizeEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectNoiseVideo::CLASS_ID].push_back(Entry<NoiseEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectSmartBlur::CLASS_ID].push_back(Entry<SmartBlurEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsEffectRotate::CLASS_ID].push_back(Entry<RotateEffect, IOneInputEffectVideo>());
    m_oneInput[SettingsFrameUploader::CLASS_ID].push_back(
        Entry<IdentityEffect<SettingsFrameUploader>, IOneInputEffectVideo>());
    m_oneInput[SettingsFrameDownloader::CLASS_ID].push_back(
        Entry<IdentityEffect<SettingsFrameDownloader>, IOneInputEffectVideo>());
}

FrameworkEffectFactory::~FrameworkEffectFactory() = default;

template <class T>
boost::intrusive_ptr<T> FrameworkEffectFactory::Find(const Registry<T>& registry, const std::string& classId,
                                                     const std::string& implName)
{
    const auto it = registry.find(classId);
    if (it != registry.end()) {
        for (const auto& entry : it->second) {
            if (implName == ImplNames::DEFAULT || entry.first == implName)
                return entry.second();
        }
    }
    boost::throw_exception(EffectException() << TagDescription("Cannot find effect with class id: " + classId)
                                             << TagCallStack(GetCallStack()));
}

template <class T>
std::vector<std::string> FrameworkEffectFactory::Names(const Registry<T>& registry, const std::string& classId)
{
    std::vector<std::string> names;
    const auto it = registry.find(classId);
    if (it != registry.end()) {
        for (const auto& entry : it->second)
            names.push_back(entry.first);
    }
    return names;
}

boost::intrusive_ptr<IOneInputEffectVideo>
FrameworkEffectFactory::CreateOneInputEffect(const std::string& classId, const std::string& implName,
                                             const boost::intrusive_ptr<ICoreTracker>&) const
{
    return Find(m_oneInput, classId, implName);
}

boost::intrusive_ptr<ITwoInputEffectVideo>
FrameworkEffectFactory::CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                                             const boost::intrusive_ptr<ICoreTracker>&) const
{
    return Find(m_twoInput, classId, implName);
}

boost::intrusive_ptr<IVarInputEffectVideo>
FrameworkEffectFactory::CreateVarInputEffect(const std::string& classId, const std::string& implName,
                                             const boost::intrusive_ptr<ICoreTracker>&) const
{
    return Find(m_varInput, classId, implName);
}

std::vector<std::string> FrameworkEffectFactory::GetOneInputImplementations(const std::string& classId) const
{
    return Names(m_oneInput, classId);
}

std::vector<std::string> FrameworkEffectFactory::GetTwoInputImplementations(const std::string& classId) const
{
    return Names(m_twoInput, classId);
}

std::vector<std::string> FrameworkEffectFactory::GetVarInputImplementations(const std::string& classId) const
{
    return Names(m_varInput, classId);
}

} // namespace Orvane::Proc
