#pragma once

#include <string>

// What the table controller needs from the window it runs in.
class ITableHost {
public:
    virtual ~ITableHost() = default;

    // Shows the current controls on screen at once, without handling input.
    virtual void repaintNow() = 0;
    // Sleeps the calling (user-interface) thread.
    virtual void sleepMs(int milliseconds) = 0;
    // A modal message box with an OK button, titled with the program's name.
    virtual void messageBox(const std::string& text) = 0;
    // Shows a new Reset Balance dialog modally; true when it accepted and stored a new balance.
    virtual bool showResetBalanceDialog() = 0;
    // Closes the main window (the end of the program).
    virtual void closeWindow() = 0;
};
