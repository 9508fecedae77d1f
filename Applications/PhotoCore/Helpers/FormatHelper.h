#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Orvane {

class IBlob;

namespace PhotoCore::Helpers {

/// The print resolution (dots per inch) that an image file carries in its own
/// header. The formats that have one get a helper of their own (BMP, JPEG);
/// any other gets this plain helper, which only holds a resolution.
///
/// Opening an image reads the resolution from a helper made from the file;
/// saving writes it into the encoded bytes through a helper made from them:
/// @code
/// auto helper = FormatHelper::Create(Conf::IFormatCodecVideo::CODEC_ID_MJPEG, encoded);
/// helper->SetResolution(300, 300); // the JFIF header of `encoded` now says 300 dpi
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT FormatHelper
{
public:
    /// Horizontal and vertical dots per inch.
    typedef std::pair<int32_t, int32_t> Resolution;

    /// The helper of the codec over the encoded bytes, which it writes into.
    /// A codec without a helper, or bytes its helper refuses (logged as a
    /// warning), give a plain helper. Never null, never throws.
    static std::unique_ptr<FormatHelper> Create(const std::string& codecId, const boost::intrusive_ptr<IBlob>& data);
    /// The helper of the codec reading the file; the same fallback, the
    /// warning starting with the path.
    static std::unique_ptr<FormatHelper> Create(const std::string& codecId, const ioPath& path);

    /// Holds (96, 1): a vertical value below any real resolution, which tells
    /// a reader that the file gave none.
    FormatHelper();
    explicit FormatHelper(const boost::intrusive_ptr<IBlob>& data);
    FormatHelper(const FormatHelper&) = delete;
    FormatHelper& operator=(const FormatHelper&) = delete;
    virtual ~FormatHelper();

    virtual const Resolution& GetResolution() const;
    virtual void SetResolution(int32_t x, int32_t y);

protected:
    const boost::intrusive_ptr<IBlob>& GetData() const { return m_data; }

private:
    Resolution m_resolution;
    boost::intrusive_ptr<IBlob> m_data;
};

} // namespace PhotoCore::Helpers

} // namespace Orvane
