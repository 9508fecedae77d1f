#include "Proc/Effects/EffectsStock/VideoGenerator.h"

#include "PhotoUtil/QtImageUtil/ImageUtils.h"
#include "ProcBridge/EffectException.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <boost/throw_exception.hpp>

#include <utility>

namespace Orvane::Proc {

namespace Stock {

namespace {

/// The resource folder of each kind of stock image.
const std::pair<SettingsEffectVideoGenerator::Prefix, QString> s_prefixes[] = {
    {SettingsEffectVideoGenerator::Texture, QStringLiteral("texture/")},
    {SettingsEffectVideoGenerator::BokehTemplate, QStringLiteral("bokeh_template/")},
};

[[noreturn]] void ThrowStockError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

QString GetPrefix(SettingsEffectVideoGenerator::Prefix prefix)
{
    for (const auto& entry : s_prefixes) {
        if (entry.first == prefix)
            return entry.second;
    }
    ThrowStockError("Cannot find prefix");
}

/// Stock names come from presets and downloaded packs: they name an image,
/// never a path, so that neither the resource nor the folder can be left.
bool IsPlainName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

/// The file or resource path the parameters name: the image of that name
/// (with ".png") in the parameters' folder when there is one, else the
/// module's resource.
QString GetStockPath(const SettingsEffectVideoGenerator& settings)
{
    const QString prefix = GetPrefix(settings.GetPrefix());
    const QString name = QString::fromStdString(settings.GetName());
    if (!IsPlainName(name))
        ThrowStockError("Stock name is not a plain name: \"" + settings.GetName() + "\"");
    const QString resourcePath = QStringLiteral(":/%1").arg(prefix + name);
    if (settings.GetFolderPath().empty())
        return resourcePath;
    const QString localPath =
        QString::fromStdString(settings.GetFolderPath()) + QDir::separator() + name + QStringLiteral(".png");
    if (QFileInfo::exists(localPath))
        return localPath;
    LOG(ERROR) << "Local file " << localPath.toStdString() << " doesn't exist, trying to use resource path instead.";
    return resourcePath;
}

} // namespace

EffectVideoGenerator::EffectVideoGenerator(const ICoreFactories* coreFactories) : m_coreFactories(coreFactories)
{
}

EffectVideoGenerator::~EffectVideoGenerator() = default;

void EffectVideoGenerator::Reset()
{
    m_frame.reset();
}

void EffectVideoGenerator::ProcessStock(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (!m_frame) {
        const QString path = GetStockPath(m_settings);
        const boost::intrusive_ptr<IDataVideo> loaded =
            PhotoUtil::ImageUtils::ImageToFrame(m_coreFactories, QImage(path));
        if (!loaded)
            ThrowStockError("Cannot open \"" + path.toStdString() + "\"");
        m_frame = loaded;
    }
    frame = m_frame;
}

} // namespace Stock

boost::intrusive_ptr<IOneInputEffectVideo> EffectVideoGeneratorCreator(const ICoreFactories* coreFactories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Stock::EffectVideoGenerator(coreFactories));
}

} // namespace Orvane::Proc
