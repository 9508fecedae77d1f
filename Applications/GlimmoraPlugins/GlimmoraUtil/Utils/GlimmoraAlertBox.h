#pragma once

#include "GlimmoraUtilExport.h"

#include "ZQtUtil/AlertBox.h"

namespace Orvane::Glimmora {

/// The editor's message box: the framework's box with the product's name and
/// organisation as its title. Give it the editor's look with StyleAlertBox:
/// @code
/// GlimmoraAlertBox box(Util::AlertBox::Question, text, QMessageBox::NoButton, parent,
///                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
/// const auto ask = StyleAlertBox(box, {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel},
///                                QMessageBox::NoButton);
/// if (ask() == QMessageBox::Save) ...
/// @endcode
/// Boxes are made while the application object runs, on the GUI thread.
class GLIMMORAUTIL_EXPORT GlimmoraAlertBox : public Util::AlertBox
{
    Q_OBJECT

public:
    GlimmoraAlertBox(Level level, const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent,
                     Qt::WindowFlags flags);
    ~GlimmoraAlertBox() override;

    QMessageBox::StandardButton Exec() override;

    /// Shows a plain box with the product's title and returns the button
    /// clicked.
    static QMessageBox::StandardButton Exec(Level level, const QString& text, QMessageBox::StandardButtons buttons,
                                            QWidget* parent, Qt::WindowFlags flags);
};

} // namespace Orvane::Glimmora
