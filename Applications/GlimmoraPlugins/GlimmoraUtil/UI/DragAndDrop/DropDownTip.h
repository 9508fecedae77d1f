#pragma once

#include "GlimmoraUtilExport.h"

#include <QFrame>
#include <QString>

#include <memory>

class QHBoxLayout;
class QLabel;
class QTimer;
class QVBoxLayout;

namespace Orvane::Glimmora {

/// A hint that drops down from the top edge of its parent (the canvas), in
/// the "full" style, as wide as the parent and following its size, or the
/// "short" one, its own size. It lets clicks through to the canvas, may hide
/// itself after a delay, and deletes itself when the editor replaces its
/// workspace controller, so users hold it through a QPointer.
/// @code
/// if (!m_tip)
///     m_tip = new DropDownTip(view);
/// m_tip->ShowHeaderTip(tr("Drag to move the picture"), DropDownTip::Short, 5000);
/// @endcode
class GLIMMORAUTIL_EXPORT DropDownTip : public QFrame
{
    Q_OBJECT

public:
    enum ShowModeFlag
    {
        WordWrap = 1,
        /// Keeps its own size; without it the tip takes the parent's.
        Short = 2,
        WithImage = 4,
    };
    Q_DECLARE_FLAGS(ShowMode, ShowModeFlag)

    /// `parent` must not be null when the tip is shown.
    explicit DropDownTip(QWidget* parent);
    ~DropDownTip() override;

    /// `msec` 0 keeps the tip up until it is hidden (or until the timer of an
    /// earlier showing runs out).
    void ShowHeaderTip(const QString& text, ShowMode mode, int msec);
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnResetWorkspaceController();

private:
    struct Form
    {
        QHBoxLayout* horizontalLayout = nullptr;
        QFrame* labelsFrame = nullptr;
        QVBoxLayout* verticalLayout_2 = nullptr;
        QLabel* imgLabel = nullptr;
        QLabel* textLabel = nullptr;
    };

    void Start(int msec);

    std::unique_ptr<Form> m_ui;
    std::unique_ptr<QTimer> m_timer;
    QString m_text;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DropDownTip::ShowMode)

} // namespace Orvane::Glimmora
