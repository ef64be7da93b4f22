// Fuzzes the settings store's reading: the input is the whole INI file. Reading must never crash
// and must give each key either a number the file really holds or the key's default. Every 64th
// run also writes the values back and reads them again, which must give the same values (writing
// syncs the file, so doing it every run would slow the fuzzer down many times over).
#include "app/cSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Values {
    int16_t balance, level, startup, quitting;
    bool operator==(const Values&) const = default;
};

Values readAll(cSettingsStore& store)
{
    return {store.readBalance(), store.readSoundLevel(), store.readStartupNumber(),
            store.readQuittingNumber()};
}

// The file holds `value` as a stored number (a hand-edited one perhaps with leading zeros, which
// reading allows: "-0500" is -500), or `value` is the key's default.
bool plausible(const QByteArray& file, int16_t value, int16_t defaultValue)
{
    if (value == defaultValue || file.contains(cSettingsStore::toStoredText(value).toLatin1()))
        return true;
    const QRegularExpression padded(QStringLiteral("-0+%1(?![0-9])").arg(-int(value)));
    return value < 0 && padded.match(QString::fromLatin1(file)).hasMatch();
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "settings store: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new name every run: QSettings caches files by name.
    static const QString folder =
        QDir::tempPath() + QStringLiteral("/tanvaro-fuzz-%1").arg(::getpid());
    static long run = 0;
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/%1.ini").arg(run++);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail("cannot write the input file");
    }

    Values first{};
    {
        cSettingsStore store(path);
        first = readAll(store);
        if (!plausible(bytes, first.balance, 0) || !plausible(bytes, first.level, 1) ||
            !plausible(bytes, first.startup, 0) || !plausible(bytes, first.quitting, 0))
            fail("a value neither in the file nor a default");
        if (run % 64 != 1)
            return QFile::remove(path), 0;
        if (!store.writeBalance(first.balance) || !store.writeSoundLevel(first.level) ||
            !store.writeStartupNumber(first.startup) || !store.writeQuittingNumber(first.quitting))
            fail("writing the values back failed");
    }
    {
        cSettingsStore store(path);
        if (!(readAll(store) == first))
            fail("values changed on writing them back");
    }
    QFile::remove(path);
    return 0;
}
