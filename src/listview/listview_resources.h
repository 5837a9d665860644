// The list's compiled-in images. The library is static, so the rows register the image
// tree themselves instead of relying on a static initialiser being linked in.
#pragma once

void initListViewResources();
