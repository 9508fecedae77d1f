#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"

#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// The previews a package painter handed out, from whichever thread.
struct PackagePreviews
{
    std::mutex mutex;
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames;

    PhotoCore::IPhotoCorePainter::FrameCallback Callback()
    {
        return [this](const boost::intrusive_ptr<Proc::IDataVideo>& frame) {
            std::lock_guard<std::mutex> lock(mutex);
            frames.push_back(frame);
        };
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.size();
    }
};

/// A painter fixture whose four scripted effects each add their own amount
/// to every byte (blur 1, inverse diffusion 2, smart blur 3, colour balance
/// 4), so that both the order of the runs and what reached a frame can be
/// read back.
class PackagePainterFixture : public PainterFixture
{
protected:
    using PackageFrame = boost::intrusive_ptr<Proc::IDataVideo>;

    void ScriptAddingEffects()
    {
        ScriptAdding(Proc::SettingsEffectBlur::CLASS_ID, 1);
        ScriptAdding(Proc::SettingsEffectInverseDiffusion::CLASS_ID, 2);
        ScriptAdding(Proc::SettingsEffectSmartBlur::CLASS_ID, 3);
        ScriptAdding(Proc::SettingsEffectColorBalance::CLASS_ID, 4);
    }

    void ScriptAdding(const std::string& classId, int amount)
    {
        effects->Script(classId, ScriptedEffectFactory::ONE,
                        {{"TEST", [this, amount](Frames& frames, const Proc::Settings&) {
                              {
                                  std::lock_guard<std::mutex> lock(m_sizesMutex);
                                  const Conf::FrameInfo info = frames[0]->GetFrameInfo();
                                  m_sizes.push_back({info.width, info.height});
                              }
                              AddToAll(frames[0], amount);
                          }}});
    }

    static void AddToAll(const PackageFrame& frame, int amount)
    {
        // The alpha of the core's working format stays as it is.
        const bool argb = frame->GetPixFmt() == PIX_FMT_ARGB;
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                if (!argb || x % 4 != 0)
                    row[x] = uint8_t(row[x] + amount);
        }
    }

    static boost::intrusive_ptr<PhotoCore::IEffectSettings> Effect(const std::string& classId)
    {
        return PhotoCore::IEffectSettings::CreateEffectSettings(classId);
    }

    static PhotoCore::EffectsSettings Update(const std::vector<boost::intrusive_ptr<PhotoCore::IEffectSettings>>& list)
    {
        PhotoCore::EffectsSettings update;
        update.Effects() = list;
        return update;
    }

    /// The class ids of the scripted runs, in order.
    std::vector<std::string> Runs() const
    {
        std::vector<std::string> ids;
        for (const std::string& run : effects->GetJournal().runs)
            ids.push_back(run.substr(0, run.find('/')));
        return ids;
    }

    /// Width and height of the frames the scripted effects were given.
    std::vector<std::pair<uint32_t, uint32_t>> Sizes()
    {
        std::lock_guard<std::mutex> lock(m_sizesMutex);
        return m_sizes;
    }

    void WaitForApply()
    {
        FrameEvents::DrawerEventFrame end;
        ASSERT_TRUE(frames.WaitForEnd(end));
    }

    PackagePreviews previews;

private:
    std::mutex m_sizesMutex;
    std::vector<std::pair<uint32_t, uint32_t>> m_sizes;
};

} // namespace Orvane::Testing
