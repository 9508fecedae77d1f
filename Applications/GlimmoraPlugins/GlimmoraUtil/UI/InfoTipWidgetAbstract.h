#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/Position.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QToolButton;

namespace Orvane::Glimmora {

/// The window of an info tip: frameless, translucent, on top, placed next
/// to its target (the parent, which it goes with), closed by its button, a
/// key, losing focus or its hide delay. It keeps the user's "Don't show
/// anymore" under "<settings name>/infoTipDontShowAnymoreValue". Derived
/// classes add the content.
class GLIMMORAUTIL_EXPORT InfoTipWidgetAbstract : public QWidget
{
    Q_OBJECT

public:
    /// Inside: the tip's matching corner lies on the anchor point; Outside:
    /// the tip lies diagonally outside it.
    enum Alignment
    {
        Inside = 0,
        Outside = 1
    };

    InfoTipWidgetAbstract(std::shared_ptr<IToolTipProvider> provider, QWidget* target);
    ~InfoTipWidgetAbstract() override;

    void SetAnchorPosition(Position position);
    void SetTipAlignment(Alignment alignment);
    /// Subtracted from the computed top-left corner.
    void SetTipOffset(int x, int y);
    /// Above 0: hides that long after showing; otherwise stays until closed.
    void SetHideDelay(int milliseconds);
    /// The settings name depends on it, so the stored flag is read again.
    void setObjectName(const QString& name);

    /// Reads the stored flag into the check box; returns the settings name.
    virtual std::string ReloadState();

    QCheckBox* GetCheckBox() const;
    QToolButton* GetCloseButton() const;

public slots:
    virtual void show(bool showCheckbox = false);

protected:
    /// The class name, "/" and the object name when there is one, "/" and the id.
    static std::string CreateSettingsName(QObject* object, const std::string& id);
    virtual void PrepareShow(bool showCheckbox);
    virtual bool NotShow(bool showCheckbox) const;
    virtual void PrepareUI(bool showCheckbox);
    virtual void UpdateText();

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

    bool IsDontShowAnymore() const;

    std::shared_ptr<IToolTipProvider> m_provider;

private:
    void StoreDontShowAnymore(bool dontShow);
    void MoveNextToTarget();

    Position m_anchor = static_cast<Position>(Bottom | Left);
    Alignment m_alignment = Outside;
    QPoint m_offset;
    bool m_dontShowAnymore = false;
    int m_hideDelay = -1;
    QPointer<QWidget> m_target;
    QTimer m_hideTimer;
    QCheckBox* m_checkBox = nullptr;
    QToolButton* m_closeButton = nullptr;
};

} // namespace Orvane::Glimmora
