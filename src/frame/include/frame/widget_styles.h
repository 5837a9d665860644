// Style-sheet pieces that many forms append to their own sheets.
#pragma once

#include <QString>

// "font: <points x 1.33>pt;", the factor applied in single precision.
QString makeFontStyleSheet(float points);
// Kinds 0 and 1: menu bar and menus; kind 2: combo boxes; any other kind: empty.
QString makeMenuStyleSheet(int kind);
