#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Neural/NeuralResult.h"
#include "Proc/Neural/Resource.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "PhotoUtil/Config/SimplePropertyConfig.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <string>
#include <vector>

namespace Orvane::Proc::Neural {

namespace {

/// Tags of an 80-word vocabulary found in a photo, and the photo's 512-value
/// descriptor. The vocabulary is the member names of "AutoTag.json", in file
/// order: the i-th name names the i-th score of the model's first output.
class AutoTagger final : public NeuralBase
{
public:
    static constexpr float THRESHOLD = 0.707f;
    static constexpr int32_t DESCRIPTOR_VALUES = 512;
    static constexpr int32_t DESCRIPTOR_SOURCE = 68;

    explicit AutoTagger(const NeuralBaseInitializer& initializer)
        : NeuralBase(initializer, ModelFileId::AutoTagger),
          m_vocabulary(ReadVocabulary()),
          m_vocabularySize(static_cast<uint32_t>(m_vocabulary.size()))
    {
        ModelPreset preset = GetPreset(ModelPreset::Content);
        preset.outputs.at(0).valueCount = static_cast<int32_t>(m_vocabularySize);
        preset.outputs.push_back(preset.outputs.at(0));
        preset.outputs[1].valueCount = DESCRIPTOR_VALUES;
        preset.outputs[1].sourceIndex = DESCRIPTOR_SOURCE;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(256, 256, 1, 1));
    }

    std::shared_ptr<NeuralResult> ProcessAll(const std::vector<SpanFloatConst>& outputs) const override
    {
        const SpanFloatConst& scores = RequireValues(outputs, 0, m_vocabularySize);
        const SpanFloatConst& descriptor = RequireValues(outputs, 1, 0);
        NeuralResult::AutoTaggerResult result;
        for (uint32_t i = 0; i < m_vocabularySize; ++i) {
            // Strictly above; not-a-number never passes.
            if (scores[i] > THRESHOLD)
                result.tags.push_back(m_vocabulary[i]);
        }
        result.descriptor.assign(descriptor.begin(), descriptor.end());
        return std::make_shared<NeuralResult>(std::move(result));
    }

private:
    // A tagger without vocabulary would never tag anything: a missing, empty
    // or unreadable file fails the construction.
    static std::vector<std::string> ReadVocabulary()
    {
        const std::string path = Resource::GetName(Resource::AutoTag);
        std::vector<std::string> vocabulary;
        try {
            const PhotoUtil::Config::SimplePropertyConfig config{ioPath(path)};
            config.Parse([&](const Core::Property& tag) {
                vocabulary.push_back(tag.Name());
                return false;
            });
        } catch (const std::exception& e) {
            BOOST_THROW_EXCEPTION(NeuralException() << TagDescription("Cannot read the tag vocabulary \"" + path
                                                                      + "\": " + GetExceptionDescription(e))
                                                    << TagCallStack(GetCallStack()));
        }
        if (vocabulary.empty())
            BOOST_THROW_EXCEPTION(NeuralException()
                                  << TagDescription("The tag vocabulary \"" + path + "\" holds no tag")
                                  << TagCallStack(GetCallStack()));
        return vocabulary;
    }

    const std::vector<std::string> m_vocabulary;
    const uint32_t m_vocabularySize;
};

} // namespace

std::shared_ptr<NeuralBase> MakeAutoTagger(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<AutoTagger>(initializer);
}

} // namespace Orvane::Proc::Neural
