#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableItem.h"

#include "Proc/Neural/ModelFile.h"

#include <QDir>
#include <QRegularExpression>

namespace Orvane::Glimmora {

DownloadableItem::DownloadableItem() = default;

DownloadableItem::DownloadableItem(QString name, QString extension, QString folder)
    : name(std::move(name)), extension(std::move(extension)), folder(std::move(folder))
{
}

DownloadableItem::DownloadableItem(Proc::Neural::ModelFileId model)
    : name(QString::fromStdString(Proc::Neural::ModelFile::GetBaseName(model))),
      extension(QStringLiteral("dat.zip")),
      folder(QStringLiteral("libraries"))
{
}

DownloadableItem::DownloadableItem(const DownloadableItem& other) = default;
DownloadableItem::DownloadableItem(DownloadableItem&& other) noexcept = default;
DownloadableItem& DownloadableItem::operator=(const DownloadableItem& other) = default;
DownloadableItem& DownloadableItem::operator=(DownloadableItem&& other) noexcept = default;
DownloadableItem::~DownloadableItem() = default;

std::tuple<const QString&, const QString&, const QString&> DownloadableItem::AsTuple() const
{
    return std::tie(name, extension, folder);
}

QString DownloadableItem::ToString(bool firstExtensionPart) const
{
    // Empty parts are kept so that ".zip" names the empty first part: the
    // path then ends in "." rather than silently using "zip".
    static const QRegularExpression dot(QStringLiteral("\\."));
    const QString ext = firstExtensionPart ? extension.split(dot).value(0) : extension;
    return folder + QDir::separator() + name + QLatin1Char('.') + ext;
}

bool DownloadableItem::operator==(const DownloadableItem& other) const
{
    return AsTuple() == other.AsTuple();
}

bool DownloadableItem::operator!=(const DownloadableItem& other) const
{
    return !(*this == other);
}

bool DownloadableItem::operator<(const DownloadableItem& other) const
{
    return AsTuple() < other.AsTuple();
}

} // namespace Orvane::Glimmora
