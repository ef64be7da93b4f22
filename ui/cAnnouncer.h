#pragma once

#include <QString>
#include <QWidget>

// Speaks a sentence through the screen reader without moving the focus or showing anything.
// Readers of this desktop speak an object of the notification role as it becomes showing, so the
// announcer is an empty widget of that role (see TableAccessibility) that is shown anew, named by
// the sentence, for each announcement. Where Qt has its announcement event, that is sent instead.
class cAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit cAnnouncer(QWidget* parent);

    void announce(const QString& text);
    // The last sentence announced, for tests.
    const QString& lastAnnouncement() const { return last; }

private:
    QString last;
};
