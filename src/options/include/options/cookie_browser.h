// The cookie source the video download library is told about, by the position of the
// browser in the options window's list.
#pragma once

// Indexes 0 to 6 give 0, 1, 2, 3, 7, 4 and 100; any other index gives 0.
int cookieBrowserFromIndex(int index);
