#include "common/StartedState.h"

#include "app/CFile.h"

StartedState::StartedState()
{
    SetStartValues();
    CFile().LoadSettings(&settings);
    SetHomeWhenUnset();
    InitLanguageLabels();
}

StartedUserStore::StartedUserStore()
{
    RecoverUserFolder();
    if (!Load(uaFile) && AddUser(kAdminName))
        Save(uaFile);
}
