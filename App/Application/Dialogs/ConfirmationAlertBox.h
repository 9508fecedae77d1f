#pragma once

#include "ApplicationExport.h"
#include "ZQtUtil/AlertBox.h"

#include <QMessageBox>
#include <QString>

#include <memory>
#include <string>

class QCheckBox;

namespace Orvane::App {

class IApplicationSettingsManager;

/// A message box with a "Don't show this again" check box. When the user ticks
/// it and answers, the answer is stored in the application settings under the
/// confirmation id ("confirm/<id>_dont_confirm", "confirm/<id>_answer"); later
/// boxes with that id return the stored answer without showing anything.
///
/// @code
/// App::ConfirmationAlertBox box(app->GetSettingsManager(), Util::AlertBox::Question, title, text,
///                               QMessageBox::Yes | QMessageBox::No, parent);
/// box.SetConfirmationId("delete_file");    // before Exec: reads the tick
/// box.SetRememberOnly(QMessageBox::Yes);   // only a Yes is remembered
/// if (box.Exec() == QMessageBox::Yes)
///     DeleteFile();
/// @endcode
class APPLICATION_EXPORT ConfirmationAlertBox : public Util::AlertBox
{
    Q_OBJECT

public:
    ConfirmationAlertBox(std::shared_ptr<IApplicationSettingsManager> settings, Util::AlertBox::Level level,
                         const QString& title, const QString& text,
                         QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~ConfirmationAlertBox() override;

    /// The stored answer at once when the box is ticked; otherwise shows the
    /// box and, when it was ticked and the answer may be remembered, stores it.
    /// Returns the clicked button.
    QMessageBox::StandardButton Exec() override;

    /// Stores the id and ticks the box as the settings say.
    void SetConfirmationId(const QString& id);
    QString GetConfirmationId() const;
    void SetConfirmationText(const QString& text);
    QString GetConfirmationText() const;
    /// Ticks or unticks the box; stores nothing.
    void SetDontConfirm(bool dontConfirm);
    bool IsDontConfirm() const;
    /// Whether an answer of the reject role (Cancel, Close, Abort) is remembered.
    void SetRememberOnReject(bool remember);
    bool RememberOnReject() const;
    /// The buttons whose answers are remembered; none means every button.
    void SetRememberOnly(QMessageBox::StandardButtons buttons);
    QMessageBox::StandardButtons RememberOnly() const;
    /// Stores this answer instead of the clicked button from now on.
    void SetForceSaveAnswer(int answer);
    /// Stores false under "dont_confirm" for the id; this box stays as it is.
    void Reset();

private:
    std::string GetSettingKey(const char* valueName) const;
    int ReadAnswer() const;
    void WriteAnswer(int answer);
    bool ReadDontConfirm() const;
    void WriteDontConfirm(bool dontConfirm);

    std::shared_ptr<IApplicationSettingsManager> m_settings;
    QString m_confirmationId;
    QCheckBox* m_checkBox;
    bool m_rememberOnReject = false;
    QMessageBox::StandardButtons m_rememberOnly;
    bool m_forceSave = false;
    int m_forcedAnswer = 0;
};

} // namespace Orvane::App
