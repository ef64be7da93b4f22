#pragma once

// Gives the table's own widgets the interfaces assistive tools should see: the main window as a
// window, the value boxes with their numbers, the sound level list with its name and level, the announcer as a notification. Safe to call
// more than once; call it before any of these widgets is first asked for.
namespace TableAccessibility {

void install();

} // namespace TableAccessibility
