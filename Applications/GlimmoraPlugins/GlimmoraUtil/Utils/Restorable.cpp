#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Restorable.h"

#include "App/Application/Application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

namespace Orvane::Glimmora {

Restorable::Restorable()
{
    if (auto* app = qobject_cast<App::Application*>(QCoreApplication::instance()))
        m_store = app->GetSettingsManager();
}

Restorable::Restorable(const Restorable& other) = default;

Restorable& Restorable::operator=(const Restorable& other) = default;

Restorable::~Restorable() = default;

std::string Restorable::className(const QObject* object) const
{
    return object->metaObject()->className();
}

} // namespace Orvane::Glimmora
