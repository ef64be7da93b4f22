#pragma once

#include <QAccessibleWidget>

class cSoundLevelList;

// What assistive tools see of the sound level list: a combo box named by its accessible name
// ("Play sounds"; its caption is painted on the felt) whose value is the level shown. The stock
// interface names a list on this platform by its current item and offers no way to focus it.
class cAccessibleSoundLevelList : public QAccessibleWidget {
public:
    explicit cAccessibleSoundLevelList(cSoundLevelList* list);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
