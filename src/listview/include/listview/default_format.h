// The process-wide default download format: a picture height (72 to 4320), -1 for audio,
// -2 for the default-format entry, 0 for none. GUI thread only.
#pragma once

extern int g_nDefaultFormat;
