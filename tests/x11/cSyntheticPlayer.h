#pragma once

#include <QPoint>

struct _XDisplay;

// A second client of the X server that makes input as a player would, through the XTest
// extension: the server stamps and delivers it like any real click or key. Each call returns once
// the server has made the input.
class cSyntheticPlayer {
public:
    enum class Key { Return, AltP };

    cSyntheticPlayer();
    ~cSyntheticPlayer();
    cSyntheticPlayer(const cSyntheticPlayer&) = delete;
    cSyntheticPlayer& operator=(const cSyntheticPlayer&) = delete;

    // A display with the XTest extension was found.
    bool ready() const;
    void click(QPoint global);
    void press(Key key);

private:
    _XDisplay* display;
};
