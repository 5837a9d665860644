// The frame's compiled-in images. The library is static, so the image tree is registered
// by the code that uses it instead of relying on a static initialiser being linked in.
#pragma once

void initFrameResources();
