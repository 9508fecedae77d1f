#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/PixFmt.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "XylPointer/IRefCountable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// What a scripted reader does and what it was asked.
struct ReaderScript
{
    /// The picture it reads; none makes it throw.
    std::optional<Conf::FrameInfo> picture;
    PixFmt format = PIX_FMT_BGR24;
    uint8_t grey = 0;
    std::string codecId = "none";
    /// Resolution tags of the description.
    std::optional<int64_t> dpiX;
    std::optional<int64_t> dpiY;

    int reads = 0;
    std::vector<std::string> fileNames;
    std::vector<bool> metadataGiven;
};

/// An effect-IO reader for the loader's tests that reads the picture its
/// script names (filled with one grey value) instead of a file.
class ScriptedReader final : public Proc::IEffectVideoIO
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ScriptedReader(std::shared_ptr<ReaderScript> script);

    Core::Property GetInfo() const override;
    void SetSettings(const Proc::Settings& settings) override;
    void Flush() override {}
    void Reset() override {}
    Core::Property GetStatistic() const override;
    const Proc::Settings& GetSettingsBase() const override { return m_settings; }
    bool IsGpuEffect() const override { return false; }
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;
    void ProcessBlob(boost::intrusive_ptr<IBlob>& blob) override {}
    void SetMetadata(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) override;
    boost::intrusive_ptr<Proc::IImageMetadata> GetMetadata() const override { return m_metadata; }

private:
    ~ScriptedReader() override;

    RefCountImpl m_refCount;
    std::shared_ptr<ReaderScript> m_script;
    Proc::SettingsEffectVideoIO m_settings;
    boost::intrusive_ptr<Proc::IImageMetadata> m_metadata;
};

} // namespace Orvane::Testing
