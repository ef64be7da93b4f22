#pragma once

// Marks a text the player reads for the translation catalogues without translating it here: the
// table describes the window in English and the window shows each text in the player's language.
// The same mark as Qt's, so the catalogues' tool finds these texts; this layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
