// The playlist window's search patterns find what classic wildcards (QRegExp's wildcard
// mode, matched anywhere, any case) find.
#include <gtest/gtest.h>

#include <QRegExp>
#include <QStringList>

#include "listview/wildcard_filter.h"

// Each pattern is compared with a case-insensitive QRegExp in wildcard mode, searched anywhere in
// the title. The patterns include regex characters, unclosed brackets, backslashes and non-ASCII
// text. A pattern QRegExp finds invalid is expected to match nothing.
TEST(WildcardFilter, FindsWhatClassicWildcardsFind)
{
    const QStringList patterns = {
        "",     "c",     "ca",      "cat",     "cat*",     "cat*1",   "a*c",   "A*C",
        "x?z",  "?",     "*",       "[xy]yz",  "[^x]yz",   "[]a]",    "[a-c]x", "a.c",
        "1+1",  "(a)",   "a|b",     "$5",      "^start",   "end$",    "\\",
        "[a",   "a]",    "{2}",     "é",       "É*",       "ß",       "日本",  "[*]",
        "[?]",  "** *",  "a**b",    " ",       "c\\*",     "[\\]",
    };
    const QStringList titles = {
        "Alpha Cat",   "CAB",        "abc",          "xyz",        "ARC",           "a-c",
        "c then a",    "cat video 1", "Category 12", "1+1=2",      "(a) or a|b",    "$5 deal",
        "^start here", "the end$",   "back\\slash",  "digits \\d", "set ]a[ ",       "ÉCOLE été",
        "straße",      "日本語の動画", "star * here", "question ? mark", "",         "a.c and abc",
        "2{2}",        "line\nbreak c",
    };
    for (const QString& pattern : patterns) {
        const QRegExp classic(pattern, Qt::CaseInsensitive, QRegExp::Wildcard);
        const CWildcardFilter filter(pattern);
        for (const QString& title : titles) {
            // indexIn from position 0 finds a match anywhere in the title, not only across the
            // whole title.
            const bool expected = classic.isValid() && classic.indexIn(title, 0) != -1;
            // Each failure message shows the regular expression the filter built from the pattern.
            EXPECT_EQ(filter.matches(title), expected)
                << "pattern \"" << pattern.toStdString() << "\" title \"" << title.toStdString()
                << "\" as " << CWildcardFilter::toRegularExpression(pattern).toStdString();
        }
    }
}

TEST(WildcardFilter, BackslashIsAnOrdinaryCharacter)
{
    // QRegExp would read "\d" as a digit; a user searching for it means the two characters.
    EXPECT_TRUE(CWildcardFilter(QStringLiteral("\\d")).matches(QStringLiteral("digits \\d")));
    // The same pattern must not match a digit: "\d" is only the backslash and the letter.
    EXPECT_FALSE(CWildcardFilter(QStringLiteral("\\d")).matches(QStringLiteral("digit 5")));
}
