/*
 * Lays the felt and pay table pixel files into the program's read-only data and turns them into
 * images. pixels() picks the byte range for a scale, and image() checks that range against the
 * picture's width times height times four before using it. On a little-endian machine the image is
 * laid over the built-in bytes. Elsewhere each pixel is read as a little-endian word into an image
 * of its own.
 */
#include "cBuiltInPicture.h"

#include <QtEndian>

// The files go into the program's read-only data through the assembler, aligned for 32-bit
// pixels: a Qt resource keeps no alignment (a QImage cannot be laid over it) and its compiler
// would write the megabytes out as a C array.
#define TANVARO_BUILT_IN(name, file)                                                              \
    asm(".pushsection .rodata." #name ", \"a\"\n"                                                \
        ".balign 64\n"                                                                             \
        ".globl " #name "\n.hidden " #name "\n" #name ":\n"                                        \
        ".incbin \"" file "\"\n"                                                                   \
        ".globl " #name "End\n.hidden " #name "End\n" #name "End:\n"                               \
        ".popsection\n")

// Each picture gets a start symbol and one ending in End, so its byte count is the distance
// between the two.
TANVARO_BUILT_IN(tanvaroFelt1, TANVARO_RESOURCES "/background.rgb32");
TANVARO_BUILT_IN(tanvaroFelt2, TANVARO_RESOURCES "/background@2x.rgb32");
TANVARO_BUILT_IN(tanvaroPayTable1, TANVARO_RESOURCES "/paytable.rgb32");
TANVARO_BUILT_IN(tanvaroPayTable2, TANVARO_RESOURCES "/paytable@2x.rgb32");

extern "C" {
extern const char tanvaroFelt1[], tanvaroFelt1End[], tanvaroFelt2[], tanvaroFelt2End[];
extern const char tanvaroPayTable1[], tanvaroPayTable1End[], tanvaroPayTable2[], tanvaroPayTable2End[];
}

QSize cBuiltInPicture::size(Which picture)
{
    return picture == Felt ? QSize(600, 600) : QSize(179, 206);
}

QByteArrayView cBuiltInPicture::pixels(Which picture, int scale)
{
    if (scale == 1)
        return picture == Felt ? QByteArrayView(tanvaroFelt1, tanvaroFelt1End)
                               : QByteArrayView(tanvaroPayTable1, tanvaroPayTable1End);
    if (scale == 2)
        return picture == Felt ? QByteArrayView(tanvaroFelt2, tanvaroFelt2End)
                               : QByteArrayView(tanvaroPayTable2, tanvaroPayTable2End);
    return {};
}

QImage cBuiltInPicture::image(Which picture, int scale)
{
    const QByteArrayView bytes = pixels(picture, scale);
    const QSize device = size(picture) * scale;
    // A file of the wrong length is refused rather than read past its end: the felt at scale 2
    // must be 1200 × 1200 × 4 = 5,760,000 bytes.
    if (bytes.isEmpty() || bytes.size() != qsizetype(device.width()) * device.height() * 4)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    QImage image;
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        image = QImage(data, device.width(), device.height(), device.width() * 4, QImage::Format_RGB32);
    } else {
        image = QImage(device, QImage::Format_RGB32);
        for (int y = 0; y < device.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < device.width(); ++x)
                line[x] = qFromLittleEndian<quint32>(data + (qsizetype(y) * device.width() + x) * 4);
        }
    }
    image.setDevicePixelRatio(scale);
    return image;
}
