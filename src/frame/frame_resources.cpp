/*
 * Registers the frame's compiled-in image tree once, on first use.
 */
#include "frame_resources.h"

#include <QtGlobal>

static void registerFrameImages()
{
    Q_INIT_RESOURCE(frame);
}

void initFrameResources()
{
    static const bool registered = (registerFrameImages(), true);
    (void)registered;
}
