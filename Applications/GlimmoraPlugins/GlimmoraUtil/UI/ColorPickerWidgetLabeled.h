#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IWidgetNameAccessible.h"

#include <QFrame>

#include <memory>

namespace Orvane::Glimmora {

/// A caption over a colour button with the popup picker, for settings panels
/// that build captioned controls alike. The button is the child
/// "colorPicker". A caption set with SetText is cleared by a language change;
/// whoever set it sets it again.
class GLIMMORAUTIL_EXPORT ColorPickerWidgetLabeled : public QFrame, public virtual IWidgetNameAccessible
{
    Q_OBJECT

public:
    explicit ColorPickerWidgetLabeled(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ColorPickerWidgetLabeled() override;

    const QWidget* GetWidget() const override;
    QWidget* GetWidget() override;
    void SetText(const QString& text) override;
    QString GetText() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
