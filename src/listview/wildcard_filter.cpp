#include "listview/wildcard_filter.h"

CWildcardFilter::CWildcardFilter(const QString& pattern)
    : m_expression(toRegularExpression(pattern),
                   QRegularExpression::CaseInsensitiveOption
                       | QRegularExpression::DotMatchesEverythingOption
                       | QRegularExpression::UseUnicodePropertiesOption),
      m_matchesAll(pattern.isEmpty())
{
    // Compiled once for the many titles it is matched against.
    m_expression.optimize();
}

bool CWildcardFilter::matches(const QString& text) const
{
    return m_matchesAll || (m_expression.isValid() && m_expression.match(text).hasMatch());
}

// Wildcards in the classic form: a backslash is an ordinary character, a set keeps a
// leading "^" as its negation and a leading "]" as a member.
QString CWildcardFilter::toRegularExpression(const QString& pattern)
{
    QString rx;
    const int length = pattern.length();
    int i = 0;
    while (i < length) {
        const QChar c = pattern.at(i++);
        switch (c.unicode()) {
        case '*':
            rx += QLatin1String(".*");
            break;
        case '?':
            rx += QLatin1Char('.');
            break;
        case '[': {
            rx += QLatin1Char('[');
            if (i < length && pattern.at(i) == QLatin1Char('^'))
                rx += pattern.at(i++);
            if (i < length && pattern.at(i) == QLatin1Char(']'))
                rx += QLatin1String("\\]"), ++i;
            while (i < length && pattern.at(i) != QLatin1Char(']')) {
                const QChar member = pattern.at(i++);
                if (member == QLatin1Char('\\') || member == QLatin1Char('['))
                    rx += QLatin1Char('\\');
                rx += member;
            }
            if (i < length)
                rx += pattern.at(i++);  // the closing "]"; without it the pattern is broken
            break;
        }
        default:
            rx += QRegularExpression::escape(QString(c));
            break;
        }
    }
    return rx;
}
