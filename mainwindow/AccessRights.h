#pragma once

class Ui_MainWindow;

// What the logged-in user may do. Nobody logged in (or user administration off) restricts
// nothing: the actions keep the state the window and the model classes give them.
struct AccessRights
{
    bool loggedIn = false;
    bool admin = false;
    bool configure = false;
    bool download = false;
    bool viewer = false;

    bool MayOpen() const { return !loggedIn || viewer; }
    bool MayConfigure() const { return !loggedIn || configure; }
    bool MaySave() const { return !loggedIn || !(configure && !download && !viewer); }
    bool MayExport() const
    {
        return !loggedIn ||
               ((admin || download || viewer) && !(viewer && configure && !admin && !download));
    }
    bool MayChangePreferences() const { return !loggedIn || admin; }
};

// Enables the file, configuration and preference actions by the logged-in user's rights.
void ApplyAccessRights(Ui_MainWindow *ui, const AccessRights &rights);
