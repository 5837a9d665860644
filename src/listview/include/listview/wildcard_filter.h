// The playlist window's search: a wildcard pattern ("*" any text, "?" one character,
// "[...]" one of a set) found anywhere in a title, in any letter case.
#pragma once

#include <QRegularExpression>
#include <QString>

class CWildcardFilter {
public:
    explicit CWildcardFilter(const QString& pattern);
    // False for every text when the pattern is broken (an unclosed "[").
    bool matches(const QString& text) const;
    // The regular expression the pattern stands for, unanchored.
    static QString toRegularExpression(const QString& pattern);

private:
    QRegularExpression m_expression;
    bool m_matchesAll = false;
};
