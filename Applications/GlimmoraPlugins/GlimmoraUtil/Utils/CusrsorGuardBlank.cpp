#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/CusrsorGuardBlank.h"

#include <QCursor>
#include <QGuiApplication>

namespace Orvane::Glimmora {

CusrsorGuardBlank::CusrsorGuardBlank(const QCursor& cursor)
{
    const QCursor* current = QGuiApplication::overrideCursor();
    if (current && current->shape() != Qt::BlankCursor) {
        QGuiApplication::setOverrideCursor(cursor);
        m_active = true;
    }
}

// Copying the active flag would make two guards pop one pushed cursor, and
// the second pop would take away a cursor somebody else set.
CusrsorGuardBlank::CusrsorGuardBlank(const CusrsorGuardBlank&)
{
}

CusrsorGuardBlank& CusrsorGuardBlank::operator=(const CusrsorGuardBlank&)
{
    return *this;
}

CusrsorGuardBlank::~CusrsorGuardBlank()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace Orvane::Glimmora
