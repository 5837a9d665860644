/*
 * Turns a position in the browser list into its cookie source code.
 */
#include "options/cookie_browser.h"

int cookieBrowserFromIndex(int index)
{
    static const int kCodes[] = {0, 1, 2, 3, 7, 4, 100};
    if (index < 0 || index >= static_cast<int>(sizeof(kCodes) / sizeof(kCodes[0])))
        return 0;
    return kCodes[index];
}
