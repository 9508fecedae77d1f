#pragma once

#include "GlimmoraUtilExport.h"

#include <QWidget>

#include <memory>

namespace Orvane::Glimmora {

/// A check box whose caption is a separate word-wrapping label that may hold
/// links: long or linked option texts of the save and preferences dialogs.
/// Box and caption are hovered and clicked as one control; a link in the
/// caption only reports linkActivated (nothing opens a browser).
/// @code
/// auto* option = new CheckBoxEmu(dialog);
/// option->setText(tr("Keep metadata. <a href=\"#\">Learn more</a>"));
/// connect(option, &CheckBoxEmu::linkActivated, dialog, &SaveDialog::OnLearnMore);
/// @endcode
class GLIMMORAUTIL_EXPORT CheckBoxEmu : public QWidget
{
    Q_OBJECT

public:
    explicit CheckBoxEmu(QWidget* parent = nullptr);
    ~CheckBoxEmu() override;

    bool isChecked() const;
    void Toggle();
    void SetLabelClickable(bool clickable);

signals:
    void toggled(bool checked);
    void linkActivated();

public slots:
    void setChecked(bool checked);
    /// The full caption; it wraps rather than elides.
    void setText(const QString& text);

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
