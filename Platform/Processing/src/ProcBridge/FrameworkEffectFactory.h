#pragma once

#include "ProcBridge/IEffectFactory.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc {

/// The framework's own effect factory. It knows only the framework's effects
/// (resizer, colour-space converter, flip, transpose, pad, crop, image
/// blender, alpha inserter and extractor, extra-alpha extractor, blur, colour
/// balance, posterize, noise, smart blur, rotate, frame uploader and
/// downloader), all under
/// ImplNames::FFMPEG; the system's effects are registered with the system's
/// own factory, which asks this one first.
class FrameworkEffectFactory final : public IEffectFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FrameworkEffectFactory();

    boost::intrusive_ptr<IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const override;
    std::vector<std::string> GetOneInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetTwoInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetVarInputImplementations(const std::string& classId) const override;

private:
    ~FrameworkEffectFactory() override;

    template <class T>
    using Registry =
        std::map<std::string, std::vector<std::pair<std::string, std::function<boost::intrusive_ptr<T>()>>>>;

    template <class T>
    static boost::intrusive_ptr<T> Find(const Registry<T>& registry, const std::string& classId,
                                        const std::string& implName);
    template <class T>
    static std::vector<std::string> Names(const Registry<T>& registry, const std::string& classId);

    RefCountImpl m_refCount;
    Registry<IOneInputEffectVideo> m_oneInput;
    Registry<ITwoInputEffectVideo> m_twoInput;
    Registry<IVarInputEffectVideo> m_varInput;
};

} // namespace Orvane::Proc
