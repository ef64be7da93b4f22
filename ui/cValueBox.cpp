#include "cValueBox.h"

cValueBox::cValueBox(const QString& caption, QWidget* parent) : QLabel(parent), what(caption)
{
    // The accessible name stays unset: the box's interface builds it from the caption and the
    // text, and a label without one announces each change of its text.
}
