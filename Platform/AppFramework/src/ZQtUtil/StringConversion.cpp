#include "ZQtUtil/StringConversion.h"

namespace Orvane::Util {

QString Utf8ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string QStringToUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::vector<uint8_t> QByteArrayToVectorByte(const QByteArray& bytes)
{
    return std::vector<uint8_t>(bytes.constData(), bytes.constData() + bytes.size());
}

QByteArray VectorByteToQByteArray(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

} // namespace Orvane::Util
