#pragma once

#include "table/TableControls.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

// The table's controls and messages in the player's language. The table describes them in English
// (each text marked for the catalogues); this turns a caption, a caption of words and a number, or
// a message with its numbers into what the window shows.
class cTableWording {
    Q_DECLARE_TR_FUNCTIONS(cTableWording)

public:
    static QString shown(const CaptionControl& control);
    static QString shown(const ButtonControl& control);
    // A fixed caption of the table, or a number (shown as it is).
    static QString caption(const std::string& text);
    // A message of the table controller, `wording` with %1, %2, ... for `arguments`.
    static QString message(const char* wording, const std::vector<std::string>& arguments);
};
