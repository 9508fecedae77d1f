#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/tests/ScriptedEffectFactory.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/PhotoCore/CoreOverUndo.h"

#include "ParamCore/SettingsEffectBlur.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/IProgressObserver.h"
#include "XylFilesystem/ioPath.h"
#include "XylPointer/IRefCountable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// The end-of-operation events a core publishes, for a test that waits for
/// them from another thread.
class FrameEvents : public PhotoCore::DrawerEventHandler
{
public:
    /// The frame events published since the test began, in order.
    std::vector<DrawerEventFrame> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    /// The first frame event of the operation threads, waiting up to the
    /// timeout; false when none came.
    bool WaitForEnd(DrawerEventFrame& event, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto found = [this, &event] {
            for (const DrawerEventFrame& e : m_events)
                if (e.file == THREADS_SOURCE) {
                    event = e;
                    return true;
                }
            return false;
        };
        return m_changed.wait_for(lock, timeout, found);
    }

    static inline const std::string THREADS_SOURCE = "Applications/PhotoCore/Core/PhotoCoreThreads";

protected:
    void OnFrame(const DrawerEventFrame& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<DrawerEventFrame> m_events;
};

/// The failures a core reports, by operation name.
class ThrowEvents : public PhotoCore::ICoreEventHandler
{
public:
    std::vector<std::string> Names() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_names;
    }
    void Throw(const ThrowEvent& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_names.push_back(event.name);
    }
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_names;
};

/// The user interface's progress controller: it records what reaches it and
/// lets the test press its cancel button.
class UserProgress final : public Core::IProgressController, public Core::EventHandlerList<Core::IProgressObserver>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    void Notify(NotifyEvent event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    void SetMaximum(int64_t) override {}
    void SetProgress(int64_t) override {}
    void IncProgress(int64_t) override {}
    bool CheckForStop() override { return false; }

    std::vector<int> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    /// Tells the observers to stop; returns how many there were.
    int Cancel()
    {
        int observers = 0;
        NotifyAll([&observers](Core::IProgressObserver* observer) {
            ++observers;
            observer->StopRequested(true);
        });
        return observers;
    }

private:
    RefCountImpl m_refCount;
    mutable std::mutex m_mutex;
    std::vector<int> m_events;
};

/// A core over a real undo engine that holds one generated image, with the
/// blur effect scripted by the test and the program's effects otherwise.
class CoreFixture : public testing::Test
{
public:
    using Frames = ScriptedEffectFactory::Frames;

protected:
    static constexpr uint32_t W = 40;
    static constexpr uint32_t H = 24;
    static inline const std::string EFFECT = Proc::SettingsEffectBlur::CLASS_ID;
    using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

    CoreFixture() : effects(new ScriptedEffectFactory(factories.GetEffectFactory()))
    {
        factories.SetEffectFactory(effects);
    }

    ~CoreFixture() override { Close(); }

    ioPath Folder() const { return ioPath(m_folder.path().toStdString()); }

    PhotoCore::IPhotoCore::Initializer Initializer(const std::string& input = "x/photo.jpg") const
    {
        PhotoCore::IPhotoCore::Initializer initializer;
        initializer.productId = "Test";
        initializer.version = "1.0";
        initializer.sessionName = "session";
        initializer.inputFile = ioPath(input);
        initializer.sessionFolder = Folder();
        initializer.coreFactories = &factories;
        return initializer;
    }

    /// Names of the undo engine's frame files.
    std::function<std::string()> Names()
    {
        return [this] { return std::to_string(m_names++); };
    }

    /// The undo engine (a new one unless given) with the image as opened,
    /// and a core over it.
    void Open(const Frame& image, const boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>& engine = nullptr)
    {
        undo = engine ? engine : PhotoCore::IPhotoCoreUndo::Create(&factories, Folder(), Names());
        PhotoCore::SettingsCore opened;
        undo->AddStep(opened, image, nullptr, PhotoCore::MaskInfo());
        core = new CoreOverUndo(Initializer(), undo);
        core->RegisterDrawerEventHandler(&frames);
        core->RegisterCoreEventHandler(&failures);
    }
    void Open() { Open(Image()); }

    void Close()
    {
        if (!core)
            return;
        core->UnregisterDrawerEventHandler(&frames);
        core->UnregisterCoreEventHandler(&failures);
        core.reset();
    }

    Frame Image() const { return TestFrames::Make(factories, PIX_FMT_RGB24, W, H, &TestFrames::Pattern); }

    /// The blur as the test scripts it.
    static boost::intrusive_ptr<PhotoCore::IEffectSettings> Effect(int applyMode = 0)
    {
        auto effect = PhotoCore::BlurSettings::Create(Proc::SettingsEffectBlur());
        effect->HelperSetting().SetApplyMode(applyMode);
        return effect;
    }

    static PhotoCore::EffectsSettings Request(const boost::intrusive_ptr<PhotoCore::IEffectSettings>& effect, bool wait)
    {
        PhotoCore::EffectsSettings request(effect);
        request.SetWaitApply(wait);
        return request;
    }

    void Script(ScriptedEffectFactory::Body body)
    {
        effects->Script(EFFECT, ScriptedEffectFactory::ONE, {{"TEST", std::move(body)}});
    }

    /// The progress controller the scripted effect was given last.
    boost::intrusive_ptr<Core::IProgressController> EffectProgress() const
    {
        return effects->GetJournal().progress.empty() ? nullptr : effects->GetJournal().progress.back();
    }

    /// With the effect modules, whose effects outline selections.
    ModuleCoreFactories factories;
    boost::intrusive_ptr<ScriptedEffectFactory> effects;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    boost::intrusive_ptr<PhotoCore::PhotoCoreImpl> core;
    FrameEvents frames;
    ThrowEvents failures;

private:
    QTemporaryDir m_folder;
    int m_names = 0;
};

} // namespace Orvane::Testing
