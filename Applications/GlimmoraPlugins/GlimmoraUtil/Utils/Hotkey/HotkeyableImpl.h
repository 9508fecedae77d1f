#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace Orvane::Glimmora {

/// The emitter behind Hotkeyable: its signals reach whoever listens on the
/// connector bus under the hotkey parse ids.
class GLIMMORAUTIL_EXPORT HotkeyableImpl : public QObject
{
    Q_OBJECT

public:
    explicit HotkeyableImpl(QObject* parent);

signals:
    void parse(QAction* action);
    void parse(QMenu* menu);
    void parse(QWidget* widget);
};

} // namespace Orvane::Glimmora
