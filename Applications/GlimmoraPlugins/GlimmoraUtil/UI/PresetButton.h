#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Orientation.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Orvane::Glimmora {

/// A preset tile: a checkable button centred above its word-wrapped name.
/// The name label mirrors the button's state in its "STATE" property
/// ("NORMAL", "HOVER", "PRESSED") for the theme; a checked tile stays
/// "PRESSED" whatever the mouse does. Subclasses give the button its picture
/// through createCustomStyleSheet, read once at the first show.
/// @code
/// class SizePresetButton : public PresetButton
/// {
///     QString createCustomStyleSheet() const override { return "image: url(:/presets/a4.svg);"; }
/// };
/// @endcode
class GLIMMORAUTIL_EXPORT PresetButton : public QWidget
{
    Q_OBJECT

public:
    /// The button is named "presetButton" followed by the id.
    PresetButton(int id, QWidget* parent);
    ~PresetButton() override;

    QPointer<QAbstractButton> btn() const;
    void UpdateState(const QString& text, Orientation orientation);

protected:
    virtual QString createCustomStyleSheet() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateStateLabel(const char* state);

    struct Form;
    std::unique_ptr<Form> m_form;
    int m_id = 0;
    bool m_customStyleApplied = false;
};

} // namespace Orvane::Glimmora
