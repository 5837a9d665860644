// The online widgets' compiled-in images. The library is static, so the image tree is
// registered by the code that uses it instead of relying on a static initialiser.
#pragma once

void initOnlineResources();
