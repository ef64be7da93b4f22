#pragma once

#include "table/ISettingsStore.h"

#include <QSettings>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The per-user settings store: one INI file holding the balance, the sound level, the two sound
// counters and whether the coach is on, under the section [REGQRNX]. The file is read and written
// by a small INI format of our own, because the counters' keys end in a backslash ("startup\"), which Qt's own INI
// format would escape to "%5C".
class cSettingsStore : public ISettingsStore {
public:
    static constexpr const char* applicationName = "Runtime Certificate 64x";
    static constexpr const char* organizationName = "Tanvaro";
    static constexpr const char* sectionName = "REGQRNX";
    static constexpr const char* balanceKey = "QRNX";
    static constexpr const char* soundLevelKey = "Fsound";
    static constexpr const char* startupKey = "startup\\";
    static constexpr const char* quittingKey = "quitting\\";
    static constexpr const char* coachKey = "Coach";
    static constexpr const char* balanceDefault = "0";
    static constexpr const char* soundLevelDefault = "1";
    static constexpr const char* startupDefault = "0";
    static constexpr const char* quittingDefault = "0";
    static constexpr const char* coachDefault = "0";

    // The player's store: "Tanvaro/Runtime Certificate 64x.ini" in the user's configuration folder.
    cSettingsStore();
    // A store kept in the given file (tests, tools).
    explicit cSettingsStore(const QString& filePath);
    ~cSettingsStore() override;

    QString fileName() const;

    int16_t readBalance() override;
    bool writeBalance(int16_t credits) override;
    int16_t readSoundLevel() override;
    bool writeSoundLevel(int16_t level) override;
    int16_t readStartupNumber() override;
    bool writeStartupNumber(int16_t number) override;
    int16_t readQuittingNumber() override;
    bool writeQuittingNumber(int16_t number) override;
    int16_t readCoach() override;
    bool writeCoach(int16_t on) override;

    // The decimal text of a signed 16-bit number as it is stored, and its reading back: an
    // optional minus sign and digits, nothing else, within -32768..32767.
    static QString toStoredText(int16_t value);
    static std::optional<int16_t> fromStoredText(const QString& text);

    // The INI format the store uses, registered with QSettings on first use.
    static QSettings::Format iniFormat();

private:
    int16_t readNumber(const char* key, const char* defaultText);
    bool writeNumber(const char* key, int16_t value);

    std::unique_ptr<QSettings> settings;
};
