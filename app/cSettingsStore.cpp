/*
 * Reads and writes the player's settings as signed 16-bit numbers, stored as decimal text under
 * one INI section. A hand-written INI reader and writer are registered with QSettings once and
 * used by both constructors. Keys are addressed as "section/key", and the writer splits them back
 * into one block per section. A read falls back to the key's default when the stored text is
 * missing or is not a plain number in range; each write is synced at once.
 */
#include "cSettingsStore.h"

#include <QByteArray>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QMap>

namespace {

QString fullKey(const char* key)
{
    return QString::fromLatin1(cSettingsStore::sectionName) + u'/' + QString::fromLatin1(key);
}

// Reads "[section]" headers and "key=value" lines; everything else (comments, blank lines,
// lines without '=') is skipped. Keys are taken literally, backslashes included.
bool readIni(QIODevice& device, QSettings::SettingsMap& map)
{
    QString section;
    while (!device.atEnd()) {
        // Lines are decoded as UTF-8, matching writeIni, which encodes keys and values the same
        // way.
        QString line = QString::fromUtf8(device.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=', or one starting with it, is not a setting.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.isEmpty())
            continue;
        map.insert(section.isEmpty() ? key : section + u'/' + key, line.mid(equals + 1));
    }
    // Never reports a read failure, so an unreadable line costs only that line.
    return true;
}

// Writes keys without a group first, then one "[section]" block per first-level group.
bool writeIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QList<QPair<QString, QString>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        // Only the first slash splits, so "a/b/c" is written as key b/c in section [a].
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section].append({key, it.value().toString()});
    }
    QByteArray text;
    bool first = true;
    // QMap sorts by section name, and the empty name sorts first, which puts ungrouped keys ahead
    // of every section block.
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!it.key().isEmpty()) {
            if (!first)
                text += '\n';
            text += '[' + it.key().toUtf8() + "]\n";
        }
        for (const auto& [key, value] : it.value())
            text += key.toUtf8() + '=' + value.toUtf8() + '\n';
        first = false;
    }
    // Succeeds only when every byte was written.
    return device.write(text) == text.size();
}

} // namespace

QSettings::Format cSettingsStore::iniFormat()
{
    // A function-local static, so the format is registered once, on first call, however many
    // stores are built.
    static const QSettings::Format format = QSettings::registerFormat("ini", readIni, writeIni);
    return format;
}

cSettingsStore::cSettingsStore()
    : settings(std::make_unique<QSettings>(iniFormat(), QSettings::UserScope,
                                           QString::fromLatin1(organizationName),
                                           QString::fromLatin1(applicationName)))
{
}

cSettingsStore::cSettingsStore(const QString& filePath)
    : settings(std::make_unique<QSettings>(filePath, iniFormat()))
{
}

cSettingsStore::~cSettingsStore() = default;

QString cSettingsStore::fileName() const
{
    return settings->fileName();
}

QString cSettingsStore::toStoredText(int16_t value)
{
    return QString::number(value);
}

std::optional<int16_t> cSettingsStore::fromStoredText(const QString& text)
{
    // Accepts an optional leading minus and then digits only. "", "-", "+5", " 5" and "1.0" are
    // all rejected before conversion.
    const qsizetype digitsFrom = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // toShort rejects digits outside -32768..32767. For example, "40000" passes the digit check
    // but returns nullopt here.
    const short value = text.toShort(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

int16_t cSettingsStore::readNumber(const char* key, const char* defaultText)
{
    const QVariant stored = settings->value(fullKey(key));
    if (stored.isValid()) {
        if (const auto value = fromStoredText(stored.toString()))
            return *value;
    }
    // A missing or unreadable value gives the key's default. Every default text is a plain
    // in-range number, so the dereference always has a value.
    return *fromStoredText(QString::fromLatin1(defaultText));
}

bool cSettingsStore::writeNumber(const char* key, int16_t value)
{
    // With a file that cannot be written, the value is never set, so the in-memory settings do not
    // differ from the file.
    if (!settings->isWritable())
        return false;
    settings->setValue(fullKey(key), toStoredText(value));
    // Synced at once, so status() reports whether this value actually reached the file.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

int16_t cSettingsStore::readBalance() { return readNumber(balanceKey, balanceDefault); }
bool cSettingsStore::writeBalance(int16_t credits) { return writeNumber(balanceKey, credits); }
int16_t cSettingsStore::readSoundLevel() { return readNumber(soundLevelKey, soundLevelDefault); }
bool cSettingsStore::writeSoundLevel(int16_t level) { return writeNumber(soundLevelKey, level); }
int16_t cSettingsStore::readStartupNumber() { return readNumber(startupKey, startupDefault); }
bool cSettingsStore::writeStartupNumber(int16_t number) { return writeNumber(startupKey, number); }
int16_t cSettingsStore::readQuittingNumber() { return readNumber(quittingKey, quittingDefault); }
bool cSettingsStore::writeQuittingNumber(int16_t number) { return writeNumber(quittingKey, number); }
int16_t cSettingsStore::readCoach() { return readNumber(coachKey, coachDefault); }
bool cSettingsStore::writeCoach(int16_t on) { return writeNumber(coachKey, on); }
