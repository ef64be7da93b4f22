/*
 * Checks cSettingsStore against an INI file in a temporary folder that each fixture test gets
 * afresh. Reading an absent or malformed file must give each key's default and must not create the
 * file. Writes must persist for a new store on the same path, land under one [REGQRNX] section,
 * keep the file's other lines, and report failure when the folder cannot be made. The keys table
 * pairs each key name with its read and write members and default, so tests loop over all five
 * alike.
 */
#include "app/cSettingsStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <iterator>

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // The fixture never creates this file, so each test decides whether it exists.
    QString storePath() const { return dir.filePath("store.ini"); }

    void writeFile(const QByteArray& text) const
    {
        QFile file(storePath());
        // A failed ASSERT here returns only from writeFile, not from the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QByteArray fileText() const
    {
        QFile file(storePath());
        // A missing file gives empty bytes, so the text checks fail rather than crash.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

struct Key {
    const char* name;
    // Member function pointers wrapped so a call reads key.read(store).
    std::function<int16_t(cSettingsStore&)> read;
    std::function<bool(cSettingsStore&, int16_t)> write;
    int16_t defaultValue;
};

// "startup\\" is the key name startup followed by one backslash, which is how it appears in the
// file.
const Key keys[] = {
    {"QRNX", &cSettingsStore::readBalance, &cSettingsStore::writeBalance, 0},
    {"Fsound", &cSettingsStore::readSoundLevel, &cSettingsStore::writeSoundLevel, 1},
    {"startup\\", &cSettingsStore::readStartupNumber, &cSettingsStore::writeStartupNumber, 0},
    {"quitting\\", &cSettingsStore::readQuittingNumber, &cSettingsStore::writeQuittingNumber, 0},
    {"Coach", &cSettingsStore::readCoach, &cSettingsStore::writeCoach, 0},
};

} // namespace

TEST_F(SettingsStoreTest, EmptyStoreReadsTheDefaults)
{
    cSettingsStore store(storePath());
    for (const Key& key : keys)
        EXPECT_EQ(key.read(store), key.defaultValue) << key.name;
    EXPECT_FALSE(QFile::exists(storePath())) << "reading must not create the file";
}

TEST_F(SettingsStoreTest, ValuesSurviveANewStoreOnTheSameFile)
{
    // Both ends of the 16-bit range are included; index i pairs with keys[i].
    const int16_t values[] = {-32768, 250, 32767, 35, 1};
    static_assert(std::size(values) == std::size(keys));
    {
        // This store is destroyed at the block's end, so `again` must get the values from the
        // file.
        cSettingsStore store(storePath());
        for (size_t i = 0; i < std::size(keys); ++i)
            EXPECT_TRUE(keys[i].write(store, values[i])) << keys[i].name;
    }
    cSettingsStore again(storePath());
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(keys[i].read(again), values[i]) << keys[i].name;
}

TEST_F(SettingsStoreTest, FileHoldsTheKeysAsWrittenUnderTheSection)
{
    {
        cSettingsStore store(storePath());
        ASSERT_TRUE(store.writeBalance(1250));
        ASSERT_TRUE(store.writeSoundLevel(3));
        ASSERT_TRUE(store.writeStartupNumber(2));
        ASSERT_TRUE(store.writeQuittingNumber(-7));
        ASSERT_TRUE(store.writeCoach(1));
    }
    const QByteArray text = fileText();
    EXPECT_TRUE(text.startsWith("[REGQRNX]\n")) << text.constData();
    // Each line starts with a newline so a key cannot match as the tail of another key.
    for (const char* line : {"\nQRNX=1250\n", "\nFsound=3\n", "\nstartup\\=2\n", "\nquitting\\=-7\n", "\nCoach=1\n"})
        EXPECT_TRUE(text.contains(line)) << line << " missing from:\n" << text.constData();
    EXPECT_EQ(text.count('['), 1) << text.constData();
}

TEST_F(SettingsStoreTest, HandWrittenFileIsRead)
{
    // CRLF line endings, a comment, and an [Other] section whose QRNX=5 must not be taken as the
    // balance; "0035" shows leading zeros are accepted.
    writeFile("; kept by hand\r\n[Other]\r\nQRNX=5\r\n\r\n[REGQRNX]\r\nQRNX=777\r\nstartup\\=12\r\n"
              "quitting\\=0035\r\nFsound=-1\r\n");
    cSettingsStore store(storePath());
    EXPECT_EQ(store.readBalance(), 777);
    EXPECT_EQ(store.readStartupNumber(), 12);
    EXPECT_EQ(store.readQuittingNumber(), 35);
    EXPECT_EQ(store.readSoundLevel(), -1);

    // Writing keeps what else the file holds.
    ASSERT_TRUE(store.writeBalance(9));
    const QByteArray text = fileText();
    EXPECT_TRUE(text.contains("[Other]\nQRNX=5\n")) << text.constData();
    EXPECT_TRUE(text.contains("QRNX=9\n")) << text.constData();
}

TEST_F(SettingsStoreTest, ValuesThatAreNotSixteenBitNumbersReadAsTheDefault)
{
    // Out-of-range values, signs, spaces and empty text must all give the defaults.
    for (const char* junk : {"abc", "99999", "-32769", "12x", " ", "", " 5", "5 ", "+5", "-", "1.5"}) {
        QByteArray text = "[REGQRNX]\n";
        for (const Key& key : keys)
            text += QByteArray(key.name) + '=' + junk + '\n';
        writeFile(text);
        cSettingsStore store(storePath());
        for (const Key& key : keys)
            EXPECT_EQ(key.read(store), key.defaultValue) << key.name << " = '" << junk << "'";
    }
}

TEST_F(SettingsStoreTest, UnwritableStoreReportsFailure)
{
    // The store's folder would have to be created where a plain file already stands.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // This path needs a folder named blocker, but a plain file of that name is already there.
    cSettingsStore store(dir.filePath("blocker/store.ini"));
    for (const Key& key : keys)
        EXPECT_FALSE(key.write(store, 3)) << key.name;
    EXPECT_EQ(store.readBalance(), 0);
}

TEST(SettingsStoreDefault, LivesInTheUsersConfigurationFolder)
{
    cSettingsStore store;
    EXPECT_TRUE(store.fileName().endsWith("/Tanvaro/Runtime Certificate 64x.ini"))
        << store.fileName().toStdString();
}
