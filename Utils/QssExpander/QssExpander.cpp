#include "Utils/QssExpander/QssExpander.h"

#include <QHash>
#include <QList>
#include <QString>

#include <glog/logging.h>

#include <algorithm>
#include <functional>

namespace Orvane {

namespace {

// A definition that uses itself, directly or through others, would be
// rescanned for ever; real themes nest a handful of levels.
constexpr int kMaxExpansionDepth = 32;

// Definitions that use others several times grow the sheet exponentially with
// the depth; bound the work of one call in proportion to its input.
int MaxExpansions(int sheetLength)
{
    return 1024 + 8 * std::min(sheetLength, 64 * 1024 * 1024);
}

qint64 MaxSheetLength(int sheetLength)
{
    return std::max<qint64>(qint64(1) << 18, qint64(16) * sheetLength);
}

// Lists and blocks that never close are searched to the end of the sheet from
// every "@" that opens one; bound the characters searched so that a sheet full
// of them (or grown by expansions) cannot take quadratic time.
qint64 MaxSearchWork(int sheetLength)
{
    return std::max<qint64>(qint64(1) << 20, qint64(64) * sheetLength);
}

struct Definition
{
    QVector<QStringRef> parameters;
    QStringRef body;
};

using CommandFunction = std::function<QString(QStringView, const QVector<QStringRef>&)>;

bool IsSpace(QChar c)
{
    return c.isSpace();
}

int SkipSpace(const QString& text, int position)
{
    const int size = text.size();
    while (position < size && IsSpace(text.at(position)))
        ++position;
    return position;
}

// The end of the run of name characters (letters and numbers of any script,
// and "_") that starts at `position`.
int NameEnd(const QString& text, int position)
{
    const int size = text.size();
    while (position < size) {
        const QChar c = text.at(position);
        if (c == QLatin1Char('_') || c.isLetterOrNumber()) {
            ++position;
            continue;
        }
        if (c.isHighSurrogate() && position + 1 < size && text.at(position + 1).isLowSurrogate()
            && QChar::isLetterOrNumber(QChar::surrogateToUcs4(c, text.at(position + 1)))) {
            position += 2;
            continue;
        }
        break;
    }
    return position;
}

// Reads the list whose "(" is at `open`: returns the position of the closing
// ")" and the trimmed items, or -1 (and no items) when the list never closes.
// Adds the characters searched to `work`.
int ReadArgumentList(const QString& text, int open, QVector<QStringRef>& items, qint64& work)
{
    items.clear();
    const int size = text.size();
    const ushort* const data = text.utf16();
    int depth = 0;
    int close = -1;
    for (int i = open; i < size; ++i) {
        const ushort c = data[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth == 0) {
                close = i;
                break;
            }
        }
    }
    work += (close < 0 ? size : close) - open;
    if (close < 0)
        return -1;

    ushort quote = 0;
    int nesting = 0;
    int itemStart = open + 1;
    for (int i = open + 1; i < close; ++i) {
        const ushort c = data[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++nesting;
        } else if (c == u')') {
            --nesting;
        } else if (c == u',' && nesting == 0) {
            items.push_back(QStringRef(&text, itemStart, i - itemStart).trimmed());
            itemStart = i + 1;
        }
    }
    items.push_back(QStringRef(&text, itemStart, close - itemStart).trimmed());
    return close;
}

QString FillParameters(const Definition& definition, const QVector<QStringRef>& arguments)
{
    QString expansion = definition.body.toString();
    // Surplus arguments have no place marker and are ignored.
    const int count = std::min(arguments.size(), definition.parameters.size());
    for (int i = 0; i < count; ++i)
        expansion.replace(QLatin1Char('%') + definition.parameters.at(i), arguments.at(i).toString());
    return expansion;
}

// Whether QString::arg would find a place marker (%1 ... %99, %L1 ...).
bool HasPlaceMarker(const QString& text)
{
    const int size = text.size();
    for (int i = 0; i + 1 < size; ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        int next = i + 1;
        if (text.at(next) == QLatin1Char('L'))
            ++next;
        if (next < size && text.at(next).isDigit())
            return true;
    }
    return false;
}

// Fills the template one argument per QString::arg call, each replacing the
// lowest place marker still present.
QString FillTemplate(QString text, const QVector<QStringRef>& arguments)
{
    for (const QStringRef& argument : arguments)
        text = text.arg(argument.toString());
    return text;
}

QString PerformSizeCommand(const QVector<QStringRef>& arguments, const char16_t* one, const char16_t* two,
                           const char16_t* four)
{
    const char16_t* text = nullptr;
    switch (arguments.size()) {
    case 1:
        text = one;
        break;
    case 2:
        text = two;
        break;
    case 4:
        text = four;
        break;
    default:
        break;
    }
    if (text == nullptr)
        return QString();
    return FillTemplate(QString::fromUtf16(text), arguments);
}

QString StatePseudoState(QStringView code)
{
    static const QHash<QStringView, QStringView> table = {
        {u"n", u""},
        {u"f", u":focus"},
        {u"h", u":hover"},
        {u"p", u":pressed"},
        {u"d", u":disabled"},
        {u"un", u":unchecked"},
        {u"uf", u":unchecked:focus"},
        {u"uh", u":unchecked:hover"},
        {u"up", u":unchecked:pressed"},
        {u"ud", u":unchecked:disabled"},
        {u"in", u":indeterminate"},
        {u"if", u":indeterminate:focus"},
        {u"ih", u":indeterminate:hover"},
        {u"ip", u":indeterminate:pressed"},
        {u"id", u":indeterminate:disabled"},
        {u"cn", u":checked"},
        {u"cf", u":checked:focus"},
        {u"ch", u":checked:hover"},
        {u"cp", u":checked:pressed"},
        {u"cd", u":checked:disabled"},
        {u"on", u":on"},
        {u"off", u":off"},
    };
    return table.value(code).toString();
}

QString StateImageName(QStringView code)
{
    static const QHash<QStringView, QStringView> table = {
        {u"n", u"normal"},
        {u"h", u"hover"},
        {u"p", u"pressed"},
        {u"d", u"disabled"},
        {u"un", u"normal"},
        {u"uh", u"hover"},
        {u"up", u"pressed"},
        {u"ud", u"disabled"},
        {u"in", u"indeterminate_normal"},
        {u"ih", u"indeterminate_hover"},
        {u"ip", u"indeterminate_pressed"},
        {u"id", u"indeterminate_disabled"},
        {u"cn", u"checked_normal"},
        {u"ch", u"checked_hover"},
        {u"cp", u"checked_pressed"},
        {u"cd", u"checked_disabled"},
        {u"on", u"on"},
        {u"off", u"off"},
    };
    return table.value(code).toString();
}

struct StateGroup
{
    QStringRef text;
    QVector<QStringRef> codes;
};

// State groups are separated by spaces only, codes within a group by "|".
QVector<StateGroup> SplitStateGroups(const QStringRef& argument)
{
    QVector<StateGroup> groups;
    const QVector<QStringRef> groupTexts = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    groups.reserve(groupTexts.size());
    for (const QStringRef& text : groupTexts)
        groups.push_back(StateGroup{text, text.split(QLatin1Char('|'), Qt::SkipEmptyParts)});
    return groups;
}

// One Process call: the forward scan over the sheet with its definitions,
// removal ranges and expansion limits.
class Scan
{
public:
    Scan(QString& sheet, CommandFunction command)
        : m_sheet(sheet),
          m_command(std::move(command)),
          m_maxExpansions(MaxExpansions(sheet.size())),
          m_maxLength(MaxSheetLength(sheet.size())),
          m_maxWork(MaxSearchWork(sheet.size()))
    {
    }

    void Run()
    {
        int position = m_sheet.indexOf(QLatin1Char('@'));
        while (position >= 0) {
            if (m_work > m_maxWork) {
                LOG(WARNING) << "Style sheet: expansion stopped after searching " << m_work
                             << " characters for the ends of lists and blocks; the rest stays unexpanded";
                break;
            }
            const bool definition = position + 1 < m_sheet.size() && m_sheet.at(position + 1) == QLatin1Char('@');
            const int next = definition ? ReadDefinition(position) : ReadUsage(position);
            position = next < m_sheet.size() ? m_sheet.indexOf(QLatin1Char('@'), next) : -1;
        }
        // Last first, so that the ranges still to go keep their positions.
        for (auto it = m_removals.crbegin(); it != m_removals.crend(); ++it)
            m_sheet.remove(it->position(), it->size());
    }

private:
    int ReadDefinition(int at)
    {
        const int size = m_sheet.size();

        // The indentation goes with the definition, the preceding line break
        // stays; never reach back into a range already recorded.
        int start = at;
        while (start > m_removedUpTo && IsSpace(m_sheet.at(start - 1)) && m_sheet.at(start - 1) != QLatin1Char('\n'))
            --start;

        int position = SkipSpace(m_sheet, at + 2);
        const int nameEnd = NameEnd(m_sheet, position);
        const QStringRef name(&m_sheet, position, nameEnd - position);
        position = SkipSpace(m_sheet, nameEnd);

        Definition& definition = m_definitions[name];

        if (position < size && m_sheet.at(position) == QLatin1Char('(')) {
            QVector<QStringRef> parameters;
            const int close = ReadArgumentList(m_sheet, position, parameters, m_work);
            if (close < 0)
                return at + 1;
            definition.parameters = parameters;
            position = SkipSpace(m_sheet, close + 1);
        }

        int end = 0; // last character of the definition, included
        if (position + 1 < size && m_sheet.at(position) == QLatin1Char('@')
            && m_sheet.at(position + 1) == QLatin1Char('{')) {
            const int bodyStart = SkipSpace(m_sheet, position + 2);
            const int blockEnd = m_sheet.indexOf(QLatin1String("@}"), bodyStart);
            m_work += (blockEnd < 0 ? size : blockEnd) - bodyStart;
            if (blockEnd < 0)
                return at + 1;
            int bodyEnd = blockEnd;
            while (bodyEnd > bodyStart && IsSpace(m_sheet.at(bodyEnd - 1)))
                --bodyEnd;
            definition.body = QStringRef(&m_sheet, bodyStart, bodyEnd - bodyStart);

            int after = blockEnd + 2;
            while (after < size && IsSpace(m_sheet.at(after)) && m_sheet.at(after) != QLatin1Char('\n'))
                ++after;
            if (after >= size)
                end = size - 1;
            else if (m_sheet.at(after) == QLatin1Char('\n'))
                end = after;
            else
                end = after - 1;
        } else {
            int lineEnd = m_sheet.indexOf(QLatin1Char('\n'), position);
            if (lineEnd < 0)
                lineEnd = size;
            definition.body = QStringRef(&m_sheet, position, lineEnd - position);
            end = std::min(lineEnd, size - 1);
        }

        m_removals.append(QStringRef(&m_sheet, start, end - start + 1));
        m_removedUpTo = end + 1;
        return end + 1;
    }

    int ReadUsage(int at)
    {
        const int size = m_sheet.size();
        const int nameEnd = NameEnd(m_sheet, at + 1);
        const QStringRef name(&m_sheet, at + 1, nameEnd - at - 1);
        int usageEnd = nameEnd;

        QVector<QStringRef> arguments;
        const int open = SkipSpace(m_sheet, nameEnd);
        if (open < size && m_sheet.at(open) == QLatin1Char('(')) {
            const int close = ReadArgumentList(m_sheet, open, arguments, m_work);
            if (close < 0)
                return at + 1;
            usageEnd = close + 1;
        }

        QString expansion;
        const auto found = m_definitions.constFind(name);
        if (found != m_definitions.constEnd()) {
            expansion = FillParameters(found.value(), arguments);
        } else {
            expansion = m_command(QStringView(name), arguments);
            if (!expansion.isEmpty()) {
                while (usageEnd < size && m_sheet.at(usageEnd) == QLatin1Char(';'))
                    ++usageEnd;
            }
        }
        if (expansion.isEmpty())
            return at + 1;

        if (!WithinLimits(at, usageEnd, expansion.size(), name))
            return at + 1;

        m_sheet.replace(at, usageEnd - at, expansion);
        // Scanned again from its start, so that what it brings is expanded too.
        return at;
    }

    // Keeps the nesting of expansions (the regions of the sheet that came from
    // an expansion and are still being scanned) and the overall budget.
    bool WithinLimits(int at, int usageEnd, int expansionLength, const QStringRef& name)
    {
        while (!m_regionEnds.isEmpty() && m_regionEnds.last() <= at)
            m_regionEnds.removeLast();

        if (m_regionEnds.size() >= kMaxExpansionDepth) {
            if (!m_depthLogged) {
                LOG(WARNING) << "Style sheet: expansion of @" << name.toString().toStdString()
                             << " stopped at nesting depth " << kMaxExpansionDepth
                             << " (does a definition use itself?); the usage stays unexpanded";
                m_depthLogged = true;
            }
            return false;
        }

        const int delta = expansionLength - (usageEnd - at);
        if (++m_expansions > m_maxExpansions || qint64(m_sheet.size()) + delta > m_maxLength) {
            if (!m_budgetLogged) {
                LOG(WARNING) << "Style sheet: expansion stopped after " << (m_expansions - 1)
                             << " expansions at a sheet of " << m_sheet.size()
                             << " characters; the remaining usages stay unexpanded";
                m_budgetLogged = true;
            }
            return false;
        }

        for (int& end : m_regionEnds)
            end = end >= usageEnd ? end + delta : at + expansionLength;
        m_regionEnds.push_back(at + expansionLength);
        return true;
    }

    QString& m_sheet;
    CommandFunction m_command;
    QHash<QStringRef, Definition> m_definitions;
    QList<QStringRef> m_removals;
    int m_removedUpTo = 0;

    QVector<int> m_regionEnds;
    int m_expansions = 0;
    const int m_maxExpansions;
    const qint64 m_maxLength;
    qint64 m_work = 0;
    const qint64 m_maxWork;
    bool m_depthLogged = false;
    bool m_budgetLogged = false;
};

} // namespace

QssExpander::QssExpander() = default;
QssExpander::QssExpander(const QssExpander&) = default;
QssExpander::QssExpander(QssExpander&&) noexcept = default;
QssExpander& QssExpander::operator=(const QssExpander&) = default;
QssExpander& QssExpander::operator=(QssExpander&&) noexcept = default;
QssExpander::~QssExpander() = default;

void QssExpander::Process(QString& sheet)
{
    Scan scan(sheet, [this](QStringView name, const QVector<QStringRef>& arguments) {
        return PerformCommand(name, arguments);
    });
    scan.Run();
}

QString QssExpander::PerformCommand(QStringView name, const QVector<QStringRef>& arguments) const
{
    if (arguments.isEmpty())
        return QString();

    using Method = QString (QssExpander::*)(const QVector<QStringRef>&) const;
    static const QHash<QStringView, Method> commands = {
        {u"SIZE", &QssExpander::PerformSize},
        {u"WIDTH", &QssExpander::PerformWidth},
        {u"HEIGHT", &QssExpander::PerformHeight},
        {u"MIN_SIZE", &QssExpander::PerformMinSize},
        {u"MAX_SIZE", &QssExpander::PerformMaxSize},
        {u"BORDER_IMAGE_ATLAS", &QssExpander::PerformButtonImageAtlas},
        {u"BORDER_IMAGE_STATE", &QssExpander::PerformButtonImageState},
    };
    const auto found = commands.constFind(name);
    if (found == commands.constEnd())
        return QString();
    return (this->*found.value())(arguments);
}

QString QssExpander::PerformSize(const QVector<QStringRef>& arguments) const
{
    return PerformSizeCommand(arguments, u"min-width: %1px; min-height: %1px; max-width: %1px; max-height: %1px;",
                              u"min-width: %1px; min-height: %2px; max-width: %1px; max-height: %2px;",
                              u"min-width: %1px; min-height: %2px; max-width: %3px; max-height: %4px;");
}

QString QssExpander::PerformWidth(const QVector<QStringRef>& arguments) const
{
    return PerformSizeCommand(arguments, u"min-width: %1px; max-width: %1px;", u"min-width: %1px; max-width: %2px;",
                              nullptr);
}

QString QssExpander::PerformHeight(const QVector<QStringRef>& arguments) const
{
    return PerformSizeCommand(arguments, u"min-height: %1px; max-height: %1px;", u"min-height: %1px; max-height: %2px;",
                              nullptr);
}

QString QssExpander::PerformMinSize(const QVector<QStringRef>& arguments) const
{
    return PerformSizeCommand(arguments, u"min-width: %1px; min-height: %1px;", u"min-width: %1px; min-height: %2px;",
                              nullptr);
}

QString QssExpander::PerformMaxSize(const QVector<QStringRef>& arguments) const
{
    return PerformSizeCommand(arguments, u"max-width: %1px; max-height: %1px;", u"max-width: %1px; max-height: %2px;",
                              nullptr);
}

QString QssExpander::PerformButtonImageState(const QVector<QStringRef>& arguments) const
{
    if (arguments.size() != 3)
        return QString();
    const QVector<StateGroup> groups = SplitStateGroups(arguments.at(2));
    if (groups.isEmpty())
        return QString();

    const QString selector = arguments.at(0).toString();
    const QString path = arguments.at(1).toString();
    QString result;
    result.reserve(64 * groups.size());
    for (const StateGroup& group : groups) {
        const QVector<QStringRef>& codes = group.codes;
        // A group of "|" alone has no first code and yields no rule.
        if (codes.isEmpty())
            continue;
        const QString imageName = StateImageName(codes.first());
        for (const QStringRef& code : codes) {
            QString rule =
                QStringLiteral("%1%2 { border-image: url(%3); }").arg(selector).arg(StatePseudoState(code)).arg(path);
            // The fourth fill goes to the marker the path brought in; a path
            // without one stays as it is.
            if (HasPlaceMarker(rule))
                rule = rule.arg(imageName);
            result += rule;
            result += QLatin1Char(' ');
        }
    }
    return result;
}

QString QssExpander::PerformButtonImageAtlas(const QVector<QStringRef>& arguments) const
{
    if (arguments.size() != 4)
        return QString();
    bool ok = false;
    const int width = arguments.at(2).toInt(&ok, 10);
    const qint64 slotWidth = ok ? qint64(2) * width : 0;
    if (slotWidth == 0)
        return QString();
    const QVector<StateGroup> groups = SplitStateGroups(arguments.at(3));
    if (groups.isEmpty())
        return QString();

    const QString selector = arguments.at(0).toString();
    const QString path = arguments.at(1).toString();
    const qint64 slotCount = groups.size();
    QString result;
    result.reserve(128 * groups.size());
    for (qint64 k = 0; k < slotCount; ++k) {
        const StateGroup& group = groups.at(int(k));
        // "_" keeps its slot free: no rule, but the slot still counts.
        if (group.text == QLatin1String("_"))
            continue;
        const QString right = QString::number((slotCount - 1 - k) * slotWidth);
        const QString left = QString::number(k * slotWidth);
        for (const QStringRef& code : group.codes) {
            // All markers in one pass, so that a "%1" in the path stays in it.
            result += QStringLiteral("%1%2 { border-image: url(%3) 0 %4 0 %5 stretch stretch; }")
                          .arg(selector, StatePseudoState(code), path, right, left);
            result += QLatin1Char(' ');
        }
    }
    return result;
}

} // namespace Orvane
