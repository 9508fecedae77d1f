#pragma once

#include "AppFrameworkExport.h"

#include <QMessageBox>

#include <functional>

namespace Orvane::Util {

/// The framework's message box: a QMessageBox with an alert level, which it
/// reports through the property "Level" (read as the level's name, so style
/// sheets can select on it: AlertBox[Level="Error"]).
///
/// Modal boxes never block a test: a test installs an answer with
/// SetExecHandler, and on a platform without a screen ("offscreen",
/// "minimal") a box without a handler is not shown at all; Exec then answers
/// the escape button (or NoButton) and logs a warning.
class APPFRAMEWORK_EXPORT AlertBox : public QMessageBox
{
    Q_OBJECT
    Q_PROPERTY(Level Level READ GetLevel)

public:
    enum Level
    {
        Information = 0,
        Error = 1,
        Question = 2,
    };
    Q_ENUM(Level)

    /// Answers a box in place of the user; it may look at the box.
    using ExecHandler = std::function<QMessageBox::StandardButton(AlertBox& box)>;

    AlertBox(Level level, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget* parent = nullptr,
             Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~AlertBox() override;

    Level GetLevel() const;

    /// Shows the box modally and returns the standard button that closed it
    /// (NoButton when a button of another kind did).
    virtual QMessageBox::StandardButton Exec();
    /// Shows the box without waiting; `modal` makes it application-modal.
    virtual void Show(bool modal);

    /// Builds a box and runs Exec.
    static QMessageBox::StandardButton Exec(Level level, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QWidget* parent = nullptr,
                                            Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    /// The handler that answers every later Exec (GUI thread); an empty one
    /// restores showing the box. Returns the previous handler.
    static ExecHandler SetExecHandler(ExecHandler handler);

protected:
    /// QMessageBox sizes itself to its content when shown; a width the
    /// caller fixed beforehand (setFixedWidth) is kept when it is wider.
    void showEvent(QShowEvent* event) override;

private:
    QMessageBox::StandardButton EscapeAnswer() const;

    Level m_level;
};

} // namespace Orvane::Util
