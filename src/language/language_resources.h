// The compiled translations. The library is static, so the resource tree is registered by
// the code that reads it instead of relying on a static initialiser being linked in.
#pragma once

void initLanguageResources();
