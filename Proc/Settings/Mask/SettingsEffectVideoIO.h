#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of reading a frame from a file or encoding a frame. The codec
/// id and quality are encoding details that take no part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectVideoIO : public SettingsImpl<SettingsEffectVideoIO>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_VIDEO_IO"};

    enum Operation : int32_t
    {
        Nothing = 0,
        Read = 1, ///< read the frame from FileName
        Encode = 2, ///< encode the frame in the format of FileExtension and CodecID
    };

    explicit SettingsEffectVideoIO(Operation operation = Nothing, const std::string& fileName = std::string());
    SettingsEffectVideoIO(const SettingsEffectVideoIO& other);
    ~SettingsEffectVideoIO() override;
    SettingsEffectVideoIO& operator=(const SettingsEffectVideoIO& other);

    /// Empty when there is nothing to do.
    bool IsEmpty() const override;

    /// Operation, file name and extension.
    bool operator==(const SettingsEffectVideoIO& other) const;

    Operation GetOperation() const { return m_operation; }
    void SetOperation(Operation operation) { m_operation = operation; }
    /// The file to read, as UTF-8 text.
    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& fileName);
    /// Extension that selects the output format.
    const std::string& GetFileExtension() const { return m_fileExtension; }
    void SetFileExtension(const std::string& extension);
    const std::string& GetCodecID() const { return m_codecID; }
    void SetCodecID(const std::string& codecID);
    /// Encoding quality.
    int GetQuality() const { return m_quality; }
    void SetQuality(int quality) { m_quality = quality; }

private:
    Operation m_operation;
    std::string m_fileName;
    std::string m_fileExtension;
    std::string m_codecID;
    int m_quality = 1;
};

} // namespace Orvane::Proc
