#include "PhotoUtil/QtImageUtil/ImageUtils.h"

#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"

#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "DataAids/BlobFF.h"
#include "ParamCore/PixFmt.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/PerformanceTimer.h"
#include "ZQtMediaUtil/FindPixelFormat.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <exception>
#include <string>
#include <vector>

namespace Orvane::PhotoUtil {

namespace {

/// What the loader converts every decoded frame to.
Proc::SettingsColorspaceConverter LoaderTargetFormats()
{
    return Proc::SettingsColorspaceConverter(std::vector<PixFmt>{PIX_FMT_BGR24, PIX_FMT_BGRA}, true);
}

/// Runs one loader call, logging what it throws; null on failure.
template <typename Source>
boost::intrusive_ptr<Proc::IDataVideo> LoadWithLoader(const Proc::ICoreFactories* factories, const Source& source)
{
    try {
        Core::PerformanceTimer timer;
        std::unique_ptr<ImageLoader> loader;
        {
            const Proc::SettingsColorspaceConverter converter = LoaderTargetFormats();
            loader = std::make_unique<ImageLoader>(factories, timer, converter);
        }
        boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
        return loader->LoadFrame(nullptr, source, codec, nullptr);
    } catch (const Exception& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        LOG(WARNING) << (description ? *description : std::string("Unknown error"));
    } catch (const std::exception& e) {
        LOG(WARNING) << e.what();
    } catch (...) {
        LOG(WARNING) << "Unknown error";
    }
    return nullptr;
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo> ImageUtils::LoadFrame(const Proc::ICoreFactories* factories,
                                                             const boost::intrusive_ptr<const IBlob>& blob)
{
    return LoadWithLoader(factories, blob);
}

boost::intrusive_ptr<Proc::IDataVideo> ImageUtils::LoadFrame(const Proc::ICoreFactories* factories, const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    const ioPath file(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
    return LoadWithLoader(factories, file);
}

QPixmap ImageUtils::LoadPixmap(const Proc::ICoreFactories* factories, const QByteArray& bytes)
{
    const Proc::SettingsEffectVideoIO settings(Proc::SettingsEffectVideoIO::Read, std::string());
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        factories->GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplPhotoNames::OPENCV);
    auto* reader = dynamic_cast<Proc::IEffectVideoIO*>(effect.get());
    if (reader == nullptr) {
        LOG(ERROR) << "The effect " << settings.GetClassId() << "_" << Proc::ImplPhotoNames::OPENCV
                   << " cannot read images from memory";
        return QPixmap();
    }
    boost::intrusive_ptr<IBlob> blob =
        Proc::BlobFF::Create(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    reader->SetSettings(settings);
    reader->ProcessBlob(blob);
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    reader->Process(frame);
    if (!frame)
        return QPixmap();
    return Util::ImageUtils().FrameToPixmap(frame);
}

QPixmap ImageUtils::LoadPixmap(const Proc::ICoreFactories* factories, const QString& path)
{
    QPixmap pixmap;
    const boost::intrusive_ptr<Proc::IDataVideo> frame = LoadFrame(factories, path);
    if (frame) {
        const Util::ImageUtils utils;
        pixmap = utils.FrameToPixmap(frame);
    }
    return pixmap;
}

boost::intrusive_ptr<Proc::IDataVideo> ImageUtils::ImageToFrame(const Proc::ICoreFactories* factories,
                                                                const QImage& image)
{
    try {
        QImage copy = image;
        int pixFmt = Util::FindPixelFormat(copy.format());
        if (pixFmt == -1) {
            copy = copy.convertToFormat(QImage::Format_ARGB32, Qt::ColorOnly);
            pixFmt = Util::FindPixelFormat(copy.format());
            if (pixFmt == -1) {
                LOG(ERROR) << "Colorspace not supported";
                return nullptr;
            }
        }
        boost::intrusive_ptr<Proc::IDataVideo> frame = factories->GetDataVideoFFFactory()->Create(
            static_cast<PixFmt>(pixFmt),
            Conf::FrameInfo(static_cast<uint32_t>(copy.width()), static_cast<uint32_t>(copy.height()), 1, 1));
        const uint32_t rowLength = static_cast<uint32_t>(copy.depth()) * static_cast<uint32_t>(copy.width()) / 8;
        // The pixels are only read: a shared image is not detached.
        const uchar* pixels = copy.constBits();
        if (pixels == nullptr)
            return nullptr;
        const Proc::Details::PlaneTemplate<1> source(pixels, copy.bytesPerLine(), rowLength,
                                                     static_cast<uint32_t>(copy.height()));
        Proc::CopyPlane(source, frame->GetPlane(0));
        frame->SetTime(0);
        frame->SetDuration(STILL_FRAME_DURATION);
        return frame;
    } catch (const std::exception& e) {
        LOG(WARNING) << e.what();
    } catch (...) {
        LOG(WARNING) << "Unknown error on QImage to frame conversion";
    }
    return nullptr;
}

} // namespace Orvane::PhotoUtil
