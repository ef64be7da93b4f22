#pragma once

#include <string>
#include <vector>

// What the table controller needs from the window it runs in.
class ITableHost {
public:
    virtual ~ITableHost() = default;

    // Shows the current controls on screen at once, without handling input.
    virtual void repaintNow() = 0;
    // Sleeps the calling (user-interface) thread.
    virtual void sleepMs(int milliseconds) = 0;
    // A modal message box with an OK button, titled with the program's name: `wording` in
    // English, marked for the catalogues, with %1, %2, ... for `arguments`. The host shows it in
    // the player's language.
    virtual void messageBox(const char* wording, const std::vector<std::string>& arguments = {}) = 0;
    // Shows a new Reset Balance dialog modally; true when it accepted and stored a new balance.
    virtual bool showResetBalanceDialog() = 0;
    // Closes the main window (the end of the program).
    virtual void closeWindow() = 0;
};
