/*
 * Registers the talverin and talverin_lang resource bundles with the Qt resource system.
 */
#include "app/Resources.h"

#include <QtGlobal>

void InitTalverinResources()
{
    Q_INIT_RESOURCE(talverin);
    Q_INIT_RESOURCE(talverin_lang);
}
