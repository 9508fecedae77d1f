#include "PlatformModules/EffectsGlimmoraDlib/DlibEffects.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PlatformModules/EffectsGlimmoraDlib/FaceLandmarkNetworks.h"
#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/throw_exception.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

namespace Orvane::Proc {

namespace {

/// What both effects share: the settings (S), the model of the id loaded on
/// first use, and the frame seen as an RGB picture.
template <class S>
class DlibEffect : public IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    DlibEffect(const ICoreFactories* factories, Neural::ModelFileId model)
        : m_factories(factories),
          m_modelId(model),
          m_converter(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                          ImplNames::DEFAULT))
    {
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_RGB24, true));
    }

    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Settings& settings) override { m_settings = dynamic_cast<const S&>(settings); }
    void Flush() override {}
    void Reset() override { m_settings = S(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(S::CLASS_ID, 0, m_processed);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, S::CLASS_ID + "_" + ImplPhotoNames::DLIB);
        return statistic;
    }

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (!frame)
            BOOST_THROW_EXCEPTION(EffectException()
                                  << TagDescription(S::CLASS_ID + ": no frame") << TagCallStack(GetCallStack()));
        if (!m_model) {
            IDeepNeuralFactory* models = m_factories->GetNeuralFactory();
            if (models == nullptr)
                BOOST_THROW_EXCEPTION(EffectException() << TagDescription(S::CLASS_ID + ": no neural factory")
                                                        << TagCallStack(GetCallStack()));
            m_model = models->Create(m_modelId);
            Load(*m_model);
        }
        // Packed RGB or BGR is read where it lies; the networks take either
        // order. Other formats go through RGB.
        boost::intrusive_ptr<IDataVideo> view = frame->Copy(IDataVideo::COPY_MODE_VIEW);
        if (view->GetPixFmt() != PIX_FMT_RGB24 && view->GetPixFmt() != PIX_FMT_BGR24)
            m_converter->Process(view);
        const Neural::ChannelOrder order =
            view->GetPixFmt() == PIX_FMT_BGR24 ? Neural::ChannelOrder::Bgr : Neural::ChannelOrder::Rgb;
        const boost::intrusive_ptr<const IDataVideo> colour = view;
        const Details::PlaneTemplate<1> plane = colour->GetReadOnlyPlane(0);
        const Conf::FrameInfo info = colour->GetFrameInfo();
        const cv::Mat picture(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC3,
                              const_cast<uint8_t*>(plane.GetData()), static_cast<size_t>(plane.GetPitch()));
        try {
            ProcessPicture(picture, order);
        } catch (const cv::Exception& e) {
            BOOST_THROW_EXCEPTION(EffectException()
                                  << TagDescription(S::CLASS_ID + ": " + e.what()) << TagCallStack(GetCallStack()));
        }
        ++m_processed;
    }

protected:
    ~DlibEffect() override = default;

    virtual void Load(const Neural::IDeepNeuralModel& model) = 0;
    virtual void ProcessPicture(const cv::Mat& picture, Neural::ChannelOrder order) = 0;

    S m_settings;

private:
    RefCountImpl m_refCount;
    const ICoreFactories* m_factories;
    Neural::ModelFileId m_modelId;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    std::shared_ptr<const Neural::IDeepNeuralModel> m_model;
    uint64_t m_processed = 0;
};

class FaceDetectionEffect final : public DlibEffect<SettingsEffectFaceDetection>
{
public:
    explicit FaceDetectionEffect(const ICoreFactories* factories)
        : DlibEffect<SettingsEffectFaceDetection>(factories, Neural::ModelFileId::FaceDetectionDLib)
    {
    }

private:
    ~FaceDetectionEffect() override = default;

    void Load(const Neural::IDeepNeuralModel& model) override
    {
        m_networks = std::make_unique<Dlib::FaceLandmarkNetworks>(model);
    }

    void ProcessPicture(const cv::Mat& picture, Neural::ChannelOrder order) override
    {
        m_settings.Clear();
        for (const Dlib::FaceBox& found : m_networks->Detect(picture, order)) {
            const cv::RotatedRect crop = Dlib::FaceLandmarkNetworks::LandmarkCrop(found);
            m_settings.AddFace(Dlib::FaceLandmarkNetworks::MakeFace(m_networks->Landmarks(picture, order, crop), crop));
        }
    }

    std::unique_ptr<Dlib::FaceLandmarkNetworks> m_networks;
};

class FaceRecognitionTrainerEffect final : public DlibEffect<SettingsEffectFaceRecognitionTrainer>
{
public:
    explicit FaceRecognitionTrainerEffect(const ICoreFactories* factories)
        : DlibEffect<SettingsEffectFaceRecognitionTrainer>(factories, Neural::ModelFileId::FaceRecognitionDLib)
    {
    }

private:
    ~FaceRecognitionTrainerEffect() override = default;

    void Load(const Neural::IDeepNeuralModel& model) override
    {
        m_network = std::make_unique<Dlib::FaceDescriptorNetwork>(model);
    }

    void ProcessPicture(const cv::Mat& picture, Neural::ChannelOrder order) override
    {
        m_settings.Clear();
        const cv::Mat aligned = Dlib::FaceDescriptorNetwork::AlignedFace(picture, m_settings.GetFace());
        if (!aligned.empty())
            m_settings.SetDescriptor(m_network->Describe(aligned, order));
    }

    std::unique_ptr<Dlib::FaceDescriptorNetwork> m_network;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateFaceDetectionEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FaceDetectionEffect(factories));
}

boost::intrusive_ptr<IOneInputEffectVideo> CreateFaceRecognitionTrainerEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FaceRecognitionTrainerEffect(factories));
}

} // namespace Orvane::Proc
