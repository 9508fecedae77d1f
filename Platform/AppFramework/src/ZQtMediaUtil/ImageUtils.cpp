#include "ZQtMediaUtil/ImageUtils.h"

#include "ZQtMediaUtil/FindPixelFormat.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <glog/logging.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

namespace Orvane::Util {

namespace {

constexpr uint32_t PALETTE_ENTRIES = 256;

/// Copies the rows of plane 0 into the image, as many bytes a row as both
/// hold.
void CopyRows(const Proc::IDataVideo& frame, QImage& image)
{
    const Proc::Details::PlaneTemplate<1> plane = frame.GetPlane(0);
    const uint32_t rows = std::min<uint32_t>(plane.GetHeight(), static_cast<uint32_t>(image.height()));
    const size_t rowBytes = std::min<size_t>(plane.GetWidth(), static_cast<size_t>(image.bytesPerLine()));
    for (uint32_t y = 0; y < rows; ++y)
        std::memcpy(image.scanLine(static_cast<int>(y)), plane.GetOffsetPtr(0, y), rowBytes);
}

QImage PaletteImage(const Proc::IDataVideo& frame, const Conf::FrameInfo& info)
{
    QImage image(static_cast<int>(info.width), static_cast<int>(info.height), QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    const Proc::Details::PlaneTemplate<1> palette = frame.GetPlane(1);
    QVector<QRgb> colours(PALETTE_ENTRIES, qRgba(0, 0, 0, 255));
    if (!palette.IsEmpty()) {
        const uint32_t entries = std::min<uint32_t>(PALETTE_ENTRIES, palette.GetWidth() / 4);
        const uint8_t* entry = palette.GetOffsetPtr(0, 0);
        for (uint32_t i = 0; i < entries; ++i, entry += 4)
            colours[static_cast<int>(i)] = qRgba(entry[2], entry[1], entry[0], entry[3]);
    }
    image.setColorTable(colours);
    CopyRows(frame, image);
    return image;
}

/// The frame in BGRA through the framework's colour-space converter.
boost::intrusive_ptr<Proc::IDataVideo> ToBgra(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    const boost::intrusive_ptr<Proc::IEffectFactory>& factory = Core::CoreRegistry::Instance().GetEffectFactory();
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        factory->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true));
    boost::intrusive_ptr<Proc::IDataVideo> converted = frame;
    converter->Process(converted);
    return converted;
}

} // namespace

ImageUtils::ImageUtils() = default;
ImageUtils::ImageUtils(const ImageUtils&) = default;
ImageUtils& ImageUtils::operator=(const ImageUtils&) = default;
ImageUtils::~ImageUtils() = default;

QImage ImageUtils::FrameToImage(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    if (!frame)
        return QImage();
    const Conf::FrameInfo info = frame->GetFrameInfo();
    if (info.width == 0 || info.height == 0)
        return QImage();
    if (frame->GetPixFmt() == PIX_FMT_PAL8)
        return PaletteImage(*frame, info);

    boost::intrusive_ptr<Proc::IDataVideo> source = frame;
    QImage::Format format = FindImageFormat(source->GetPixFmt());
    if (format == QImage::Format_Invalid) {
        try {
            source = ToBgra(frame);
        } catch (const std::exception& e) {
            LOG(WARNING) << "Cannot convert a frame of pixel format " << frame->GetPixFmt()
                         << " to an image: " << e.what();
            return QImage();
        }
        format = source ? FindImageFormat(source->GetPixFmt()) : QImage::Format_Invalid;
        if (format == QImage::Format_Invalid)
            return QImage();
    }
    QImage image(static_cast<int>(info.width), static_cast<int>(info.height), format);
    if (image.isNull())
        return image;
    CopyRows(*source, image);
    return image;
}

QPixmap ImageUtils::FrameToPixmap(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    QImage image = FrameToImage(frame);
    if (image.isNull())
        return QPixmap();
    // The image is ours alone: the pixmap takes its memory over and converts
    // it in place, instead of a copy of the whole picture.
    return QPixmap::fromImage(std::move(image));
}

boost::intrusive_ptr<Proc::IDataVideo> ImageUtils::PixmapToFrame(const QPixmap& pixmap,
                                                                 const Proc::IFactoryDataVideo* factory) const
{
    if (pixmap.isNull() || factory == nullptr)
        return nullptr;
    // RGB32 holds opaque alpha in the same byte order, so only premultiplied
    // and other layouts pay for a conversion of the whole picture.
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;
    const Conf::FrameInfo info(static_cast<uint32_t>(image.width()), static_cast<uint32_t>(image.height()), 1, 1);
    // The frame reads the image's own memory, which the pixmap shares, and
    // keeps it alive: a copy of the whole picture here cost several times the
    // work of a resize that reads it once.
    auto owner = std::make_shared<QImage>(std::move(image));
    auto* bits = const_cast<uint8_t*>(owner->constBits());
    const int64_t pitch = owner->bytesPerLine();
    return Proc::DataVideoFF::Wrap(PIX_FMT_BGRA, info, std::move(owner), bits, pitch);
}

} // namespace Orvane::Util
