#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"

#include <string>

namespace Orvane::Proc {

/// Base of the parameter classes of effects that load a neural model: the id
/// of the model file in the neural library's model table. Effects with a
/// model always run, so no object of this family is empty.
class SETTINGSGLIMMORA_EXPORT BaseSettingsModelFile : public SettingsImpl<BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"BASE_MODELFILE"};

    BaseSettingsModelFile(const BaseSettingsModelFile& other);
    ~BaseSettingsModelFile() override;
    BaseSettingsModelFile& operator=(const BaseSettingsModelFile& other);

    bool IsEmpty() const override;

    bool operator==(const BaseSettingsModelFile& other) const;

    bool IsValid() const;

    Neural::ModelFileId GetModelId() const { return m_modelId; }
    void SetModelId(Neural::ModelFileId modelId) { m_modelId = modelId; }

protected:
    BaseSettingsModelFile();

    bool IsEqualBase(const BaseSettingsModelFile& other) const;

private:
    Neural::ModelFileId m_modelId = Neural::ModelFileId::None;
};

} // namespace Orvane::Proc
