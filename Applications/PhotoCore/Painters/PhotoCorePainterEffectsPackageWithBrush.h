#pragma once

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CacheEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Interfaces/IBlenderSettingsSetter.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Painters/Details/PackageBrushCompositor.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBase.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRectangle.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>

namespace Orvane::PhotoCore::Painters {

/// A package brush: the selection painter `Sel` draws the mask while the
/// package machinery previews a mask blender (foreground effects over
/// background effects, blended through the mask) on its worker. The
/// foreground and background lists run again only when they change; during a
/// stroke only the blend follows the mask. The end of the stroke records the
/// blended image, with the mask when the blender follows the drawn
/// selection.
/// @code
/// PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmooth, SettingsPainterOneInputEffectBrush> painter(init);
/// painter.Start(x, y);
/// painter.ApplyEffects(blenderEffects, onPreview, true); // queued; the worker picks it up
/// painter.PaintXY(x1, y1);                               // draws the mask
/// painter.Commit(false);
/// @endcode
/// The selection painter writes the mask on the stroke's thread while the
/// worker blends: what the worker reads of it is a snapshot taken under the
/// painter's own mutex.
template <class Sel, class Settings>
class PhotoCorePainterEffectsPackageWithBrush : public Sel, public PhotoCorePainterEffectsPackageBase
{
public:
    explicit PhotoCorePainterEffectsPackageWithBrush(const Initializer& initializer)
        : PhotoCorePainterImpl(initializer),
          Sel(initializer),
          PhotoCorePainterEffectsPackageBase(initializer),
          m_painterSettings(PainterSettingsOf(initializer)),
          m_cache(AttachCache(initializer)),
          m_compositor(std::make_unique<Details::PackageBrushCompositor>(this->m_factories, this->m_drawer.get(),
                                                                         this->m_undo.get(), m_cache))
    {
        if (m_effects.empty() && m_painterSettings && m_painterSettings->GetInitialEffectSettings())
            m_effects.insert(m_painterSettings->GetInitialEffectSettings());
    }

    ~PhotoCorePainterEffectsPackageWithBrush() override { JoinWorker(); }

    void Start(int x, int y) override
    {
        if constexpr (std::is_same_v<Sel, PhotoCorePainterSelSmoothRectangle>) {
            std::lock_guard<std::mutex> lock(m_brushMutex);
            Sel::Start(x, y);
        }
        PhotoCorePainterEffectsPackageBase::Start(x, y);
    }

    PaintPatch PaintXY(int x, int y) override
    {
        std::lock_guard<std::mutex> lock(m_brushMutex);
        return Sel::PaintXY(x, y);
    }

    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override
    {
        PhotoCorePainterEffectsPackageBase::ApplyEffects(effects, std::move(callback), deferred);
        std::lock_guard<std::mutex> lock(m_brushMutex);
        this->m_changed = true;
    }

    void InvertSelection() override
    {
        std::lock_guard<std::mutex> lock(m_brushMutex);
        Sel::InvertSelection();
    }

    void ClearSelection() override
    {
        std::lock_guard<std::mutex> lock(m_brushMutex);
        Sel::ClearSelection();
    }

    void Commit(bool force) override
    {
        {
            std::lock_guard<std::mutex> lock(m_brushMutex);
            if (!this->m_changed && !force)
                return;
            Sel::Commit(force);
        }
        PhotoCorePainterEffectsPackageBase::Commit(force);
    }

    bool UsesBlendSource(int, int, int) const override { return true; }

    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override
    {
        std::lock_guard<std::mutex> lock(m_brushMutex);
        if (this->HasSelection())
            return this->ComposeFrame(this->m_currentFrame, this->m_source, fill);
        return this->m_source;
    }

    void ApplyImpl(Frame& video, Effect effect) const override
    {
        Details::PackageBrushSnapshot brush;
        {
            std::lock_guard<std::mutex> lock(m_brushMutex);
            brush.area = this->m_area;
            brush.hasSelection = this->HasSelection();
            // Only the external-mask alpha reads the mask itself.
            const auto& blender = dynamic_cast<const SettingsEffectMaskBlender&>(effect->GetEffectSettings());
            if (blender.GetUseExternalMask())
                brush.mask = this->m_mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        }
        const Details::PackageBrushCompositor::Result result = m_compositor->Run(video, *effect, brush);
        if (!result.blended)
            return;
        // The brush's state is the stroke's; the worker only hands its
        // results over, under the same mutex the stroke writes with.
        auto& self = const_cast<PhotoCorePainterEffectsPackageWithBrush&>(*this);
        std::lock_guard<std::mutex> lock(m_brushMutex);
        self.m_changed = true;
        if (result.background)
            self.m_source = result.background;
    }

    SettingsCore MakeSettingsCore() const override
    {
        SettingsCore state = PhotoCorePainterEffectsPackageBase::MakeSettingsCore();
        EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
        if (m_painterSettings && m_painterSettings->GetCurrentToolID() != IToolsId::NONE)
            package.SetCurrentTool(*m_painterSettings);
        const SettingsCore& current = this->m_undo->GetSettings(-1);
        const SettingsEffectMaskBlender* mine = FirstBlender(state);
        const SettingsEffectMaskBlender* theirs = FirstBlender(current);
        // A stroke over the same background reuses the background frame the
        // current step already stored.
        if (package.GetPackageName() == current.SettingsEffects().PackageSettings().GetPackageName() && mine && theirs
            && mine->IsBgEffectsEqual(*theirs))
            package.SetEffectIndex(current.SettingsEffects().PackageSettings().GetEffectIndex());
        else
            package.SetEffectIndex(this->m_undo->GetCurrentStep() + 1);
        return state;
    }

    void ApplyOnSave(Frame& video, const SettingsCore& state) const override
    {
        if (!IsChangedLocked())
            return;
        const EffectSet effects = CopyEffects();
        if (effects.empty())
            throw std::bad_cast();
        const Effect first = *effects.begin();
        const auto& blender = dynamic_cast<const SettingsEffectMaskBlender&>(first->GetEffectSettings());
        ApplyImpl(video, first);
        m_alphaHelper->RestoreAlpha(video);

        IPhotoCoreUndo& undo = *this->m_undo;
        RAII::UndoTransactionGuard transaction(*undo.GetTransactionManager(), true);
        if (!m_cache->settings.GetUseExternalMask()) {
            undo.AddStep(state, video, nullptr, MaskInfo());
            return;
        }
        std::lock_guard<std::mutex> lock(m_brushMutex);
        const MaskInfo maskInfo(this->m_dirty, MaskInfo::MaskInfoEx(m_painterSettings, BlenderInitializer()));
        const bool selection = this->HasSelection();
        if (selection && blender.GetForegroundEffects().empty() && blender.GetBackgroundEffects().empty()) {
            undo.PushMask(this->m_mask, maskInfo);
        } else if (blender.GetBlendingStrength() == 0 && !selection) {
            undo.AddStep(state, video, this->m_mask, maskInfo);
        } else {
            if (undo.GetCurrentStep() < state.SettingsEffects().PackageSettings().GetEffectIndex())
                undo.AddStep(state, this->m_source, nullptr, MaskInfo());
            undo.AddStep(state, video, this->m_mask, maskInfo);
        }
    }

    const CacheEffectsPackageWithBrush& GetCache() const { return *m_cache; }

private:
    static boost::intrusive_ptr<const Settings> PainterSettingsOf(const Initializer& initializer)
    {
        return boost::intrusive_ptr<const Settings>(dynamic_cast<const Settings*>(initializer.settings->get()));
    }

    /// The core keeps the cache for the stroke and empties its slot when the
    /// stroke ends, so a filled slot holds the cache of a package brush. The
    /// painter shares it: a core that empties the slot before it commits an
    /// unfinished stroke must not take the cache from under that commit.
    CacheEffectsPackageWithBrush* AttachCache(const Initializer& initializer)
    {
        std::shared_ptr<void>& hold = initializer.painterHold ? *initializer.painterHold : m_cacheHold;
        CacheEffectsPackageWithBrush* cache = nullptr;
        if (hold)
            cache = dynamic_cast<CacheEffectsPackageWithBrush*>(static_cast<ICacheInfo*>(hold.get()));
        if (!cache) {
            auto made = std::make_shared<CacheEffectsPackageWithBrush>();
            hold = std::shared_ptr<ICacheInfo>(made, made.get());
            cache = made.get();
        }
        m_cacheHold = hold;
        return cache;
    }

    static const SettingsEffectMaskBlender* FirstBlender(const SettingsCore& state)
    {
        const auto& effects = state.SettingsEffects().Effects();
        if (effects.empty() || !effects.front())
            return nullptr;
        return dynamic_cast<const SettingsEffectMaskBlender*>(&effects.front()->GetEffectSettings());
    }

    Blender::IBlender::Initializer BlenderInitializer() const
    {
        if (m_painterSettings)
            if (const Blender::IBlenderSettingsSetter* setter = m_painterSettings->GetBlenderSettingsSetter())
                return setter->GetBlenderInitializer();
        return Blender::IBlender::Initializer();
    }

    bool IsChangedLocked() const
    {
        std::lock_guard<std::mutex> lock(m_brushMutex);
        return this->m_changed;
    }

    boost::intrusive_ptr<const Settings> m_painterSettings;
    std::shared_ptr<void> m_cacheHold;
    CacheEffectsPackageWithBrush* m_cache;
    std::unique_ptr<Details::PackageBrushCompositor> m_compositor;
    mutable std::mutex m_brushMutex;
};

} // namespace Orvane::PhotoCore::Painters
