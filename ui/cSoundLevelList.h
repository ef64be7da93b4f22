#pragma once

#include <QComboBox>

// The sound level list. A class of its own so that assistive tools are given its own interface
// (cAccessibleSoundLevelList): named by its painted caption, focusable like the buttons.
class cSoundLevelList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};
