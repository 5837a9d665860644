/*
 * Registers the translation resources on the first call only, through a function-local static.
 */
#include "language_resources.h"

#include <QtGlobal>

static void registerTranslations()
{
    Q_INIT_RESOURCE(language);
}

void initLanguageResources()
{
    static const bool registered = (registerTranslations(), true);
    (void)registered;
}
