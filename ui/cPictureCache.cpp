/*
 * Keeps painted images as raw files: a header of a 16-byte marker, width and height, then RGB32
 * rows of four bytes a pixel. Each file name joins the picture's name, the ratio in hundredths and
 * 24 hex digits of a SHA-256 over the build id, the ratio and the texts, so a change in any of
 * them names another file. find checks the file's size, marker and dimensions before mapping its
 * pixels into a QImage that owns the open QFile. keep writes through QSaveFile, then removes the
 * other files of the same name and ratio. The build id is read once from the program's ELF notes;
 * when it is empty, find and keep both give up.
 */
#include "cPictureCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>
#include <memory>
#include <link.h>

namespace {

constexpr char magic[16] = "TANVARO PICTURE";
// Written and read as raw bytes, so any change to its fields or padding changes the size find
// expects and makes every earlier file not found.
struct Header {
    char magic[16];
    quint32 width;
    quint32 height;
};

// The GNU build id of the program itself (the first object the loader lists).
int readBuildId(dl_phdr_info* info, size_t, void* data)
{
    auto& id = *static_cast<QByteArray*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const auto* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
        const char* end = at + segment.p_memsz;
        // Name and descriptor are each padded to four bytes: a name size of 4 ("GNU" and its
        // terminator) stays 4, while 5 would take 8.
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* name = at + sizeof(ElfW(Nhdr));
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                id = QByteArray(desc, static_cast<qsizetype>(note->n_descsz));
                return 1;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    // Returning nonzero stops dl_iterate_phdr after this first object, whether or not an id was
    // found.
    return 1; // the program alone
}

} // namespace

cPictureCache::cPictureCache(QString folder) : folder(std::move(folder)) {}

QString cPictureCache::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("pictures"));
}

QByteArray cPictureCache::buildId()
{
    // A function-local static is initialised once even when several threads call this at the same
    // time.
    static const QByteArray id = [] {
        QByteArray found;
        dl_iterate_phdr(readBuildId, &found);
        return found;
    }();
    return id;
}

QString cPictureCache::fileFor(const QString& name, qreal ratio, const QStringList& texts) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(buildId());
    // Seventeen significant digits tell any two doubles apart: 1.25 and 1.2500001 both give 125 in
    // the name but hash differently.
    hash.addData(QByteArray::number(ratio, 'g', 17));
    for (const QString& text : texts) {
        hash.addData(text.toUtf8());
        // The separator keeps {"ab", "c"} and {"a", "bc"} from hashing alike.
        hash.addData(QByteArrayView("\n"));
    }
    return QDir(folder).filePath(QStringLiteral("%1@%2-%3.picture")
                                     .arg(name)
                                     .arg(qRound(ratio * 100))
                                     .arg(QString::fromLatin1(hash.result().toHex().left(24))));
}

QImage cPictureCache::find(const QString& name, qreal ratio, const QStringList& texts, QSize size) const
{
    if (buildId().isEmpty() || folder.isEmpty() || size.isEmpty())
        return {};
    auto file = std::make_unique<QFile>(fileFor(name, ratio, texts));
    // Four bytes a pixel: 100 × 50 expects 20000 bytes after the header.
    const qint64 pixels = qint64(size.width()) * size.height() * 4;
    Header header{};
    if (!file->open(QIODevice::ReadOnly) || file->size() != qint64(sizeof header) + pixels
        || file->read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.magic, magic, sizeof magic) != 0 || header.width != quint32(size.width())
        || header.height != quint32(size.height()))
        return {};
    // Mapped rather than read, as font and icon caches are: the pages are the system's file
    // cache's, so nothing is copied or zeroed before the first frame. The file is never changed in
    // place (a new one is written and renamed over it), so a mapping stays whole.
    uchar* mapped = file->map(sizeof header, pixels);
    if (!mapped)
        return {};
    // The mapping lasts as long as the image, which closes the file when it goes.
    QImage image(
        mapped, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32,
        [](void* owner) { delete static_cast<QFile*>(owner); }, file.get());
    // From here the image's cleanup function deletes the QFile, so the unique_ptr must no longer
    // own it.
    file.release();
    image.setDevicePixelRatio(ratio);
    return image;
}

bool cPictureCache::keep(const QString& name, qreal ratio, const QStringList& texts, const QImage& image) const
{
    if (buildId().isEmpty() || folder.isEmpty() || image.isNull() || !QDir().mkpath(folder))
        return false;
    // RGB32 rows are exactly width × 4 bytes, which the row loop below and find's size check both
    // assume.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.width = quint32(pixels.width());
    header.height = quint32(pixels.height());
    const QString path = fileFor(name, ratio, texts);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool written = file.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header);
    for (int y = 0; written && y < pixels.height(); ++y)
        written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4)
                  == pixels.width() * 4;
    // An unfinished or failed write is discarded by QSaveFile, leaving any earlier file as it was.
    if (!written || !file.commit())
        return false;
    // The one kept at this ratio for another build or language goes.
    const QString kept = QFileInfo(path).fileName();
    // The wildcard matches every hash for this name and ratio, so only the file just committed is
    // spared.
    const QString sameRatio = QStringLiteral("%1@%2-*.picture").arg(name).arg(qRound(ratio * 100));
    for (const QString& other : QDir(folder).entryList({sameRatio}, QDir::Files))
        if (other != kept)
            QFile::remove(QDir(folder).filePath(other));
    return true;
}
