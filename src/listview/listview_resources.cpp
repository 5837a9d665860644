/*
 * Registers the listview image resources once, on the first call, through a function-local static.
 */
#include "listview_resources.h"

#include <QtGlobal>

static void registerListViewImages()
{
    Q_INIT_RESOURCE(listview);
}

void initListViewResources()
{
    static const bool registered = (registerListViewImages(), true);
    (void)registered;
}
