/*
 * Registers the "online" Qt resource tree; the function-local static makes every later call do
 * nothing.
 */
#include "online_resources.h"

#include <QtGlobal>

static void registerOnlineImages()
{
    Q_INIT_RESOURCE(online);
}

void initOnlineResources()
{
    static const bool registered = (registerOnlineImages(), true);
    (void)registered;
}
