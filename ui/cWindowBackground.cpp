#include "cWindowBackground.h"

#include <QtEndian>

// The two files go into the program's read-only data through the assembler, aligned for 32-bit
// pixels: a Qt resource keeps no alignment (a QImage cannot be laid over it) and its compiler
// would write the seven megabytes out as a C array.
#define TANVARO_BUILT_IN(name, file)                                                              \
    asm(".pushsection .rodata." #name ", \"a\"\n"                                                \
        ".balign 64\n"                                                                             \
        ".globl " #name "\n.hidden " #name "\n" #name ":\n"                                        \
        ".incbin \"" file "\"\n"                                                                   \
        ".globl " #name "End\n.hidden " #name "End\n" #name "End:\n"                               \
        ".popsection\n")

TANVARO_BUILT_IN(tanvaroFelt1, TANVARO_RESOURCES "/background.rgb32");
TANVARO_BUILT_IN(tanvaroFelt2, TANVARO_RESOURCES "/background@2x.rgb32");

extern "C" {
extern const char tanvaroFelt1[], tanvaroFelt1End[], tanvaroFelt2[], tanvaroFelt2End[];
}

QByteArrayView cWindowBackground::pixels(int scale)
{
    switch (scale) {
    case 1: return {tanvaroFelt1, tanvaroFelt1End};
    case 2: return {tanvaroFelt2, tanvaroFelt2End};
    default: return {};
    }
}

QImage cWindowBackground::image(int scale)
{
    const QByteArrayView bytes = pixels(scale);
    const int side = size * scale;
    if (bytes.isEmpty() || bytes.size() != qsizetype(side) * side * 4)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    QImage image;
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        image = QImage(data, side, side, side * 4, QImage::Format_RGB32);
    } else {
        image = QImage(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < side; ++x)
                line[x] = qFromLittleEndian<quint32>(data + (qsizetype(y) * side + x) * 4);
        }
    }
    image.setDevicePixelRatio(scale);
    return image;
}
