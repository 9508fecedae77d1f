#pragma once

#include "QssExpanderExport.h"
#include "Utils/QssExpander/IQssExpander.h"

#include <QString>
#include <QStringRef>
#include <QStringView>
#include <QVector>

namespace Orvane {

/// Expands the theme dialect of Qt style sheets:
///
/// - definitions: `@@name value` (to the end of the line) or
///   `@@name(a, b) @{ ... @}` (a block), removed from the output;
/// - usages: `@name` or `@name(x, y)`, replaced by the body with every `%a`,
///   `%b` filled;
/// - commands: `@SIZE(w[, h[, maxW, maxH]])`, `@WIDTH`, `@HEIGHT`, `@MIN_SIZE`,
///   `@MAX_SIZE`, `@BORDER_IMAGE_STATE(selector, path_%1.png, groups)` and
///   `@BORDER_IMAGE_ATLAS(selector, path, width, groups)`.
///
/// @code
/// QString sheet = "@@accent #2d8cf0\nQLabel { color: @accent; @SIZE(16); }";
/// QssExpander().Process(sheet);
/// // "QLabel { color: #2d8cf0; min-width: 16px; min-height: 16px; max-width: 16px; max-height: 16px; }"
/// @endcode
///
/// What it does not recognise stays in the text. Expansions are scanned again,
/// so definitions may use definitions and commands; a definition that uses
/// itself is cut off after a fixed nesting depth (logged), and the total
/// number and size of expansions of one call are bounded in proportion to the
/// sheet. Stateless: one object may serve several threads, each on its own
/// sheet.
class QSSEXPANDER_EXPORT QssExpander : public IQssExpander
{
public:
    QssExpander();
    QssExpander(const QssExpander& other);
    QssExpander(QssExpander&& other) noexcept;
    QssExpander& operator=(const QssExpander& other);
    QssExpander& operator=(QssExpander&& other) noexcept;
    ~QssExpander() override;

    void Process(QString& sheet) override;

protected:
    /// The text a command stands for; empty when the name is no command, the
    /// argument list is empty or the command does not accept the arguments.
    /// A derived class may add commands.
    virtual QString PerformCommand(QStringView name, const QVector<QStringRef>& arguments) const;

private:
    QString PerformSize(const QVector<QStringRef>& arguments) const;
    QString PerformWidth(const QVector<QStringRef>& arguments) const;
    QString PerformHeight(const QVector<QStringRef>& arguments) const;
    QString PerformMinSize(const QVector<QStringRef>& arguments) const;
    QString PerformMaxSize(const QVector<QStringRef>& arguments) const;
    QString PerformButtonImageState(const QVector<QStringRef>& arguments) const;
    QString PerformButtonImageAtlas(const QVector<QStringRef>& arguments) const;
};

} // namespace Orvane
