/*
 * Stores the dealer-totals tables of every up card in one binary file and loads them back without
 * parsing. write computes a header describing the shoe, hand limit and entry counts, checksums it
 * together with every table's keys and totals, and writes to a temporary file that is renamed into
 * place. check reads only the header and tests it against the file length. read opens an Image
 * (mapped, or copied when mapping fails) that checksums the file as it opens and is then validated
 * by fits. read then builds each cDealerTotals over spans into that image, so the image lives as
 * long as any table holds it.
 */
#include "cDealerChancesFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int R = cComposition::ranks;
// The number of doubles in one Totals, stored in the header so a file with a different entry width
// is refused.
constexpr uint32_t width = std::tuple_size_v<cDealerTotals::Totals>;
constexpr char magic[8] = {'T', 'N', 'V', 'D', 'L', 'R', 'v', '\n'};

// Written and read as raw bytes, so this struct's layout is the header format: with ten ranks it
// is 152 bytes.
struct Header {
    char magic[8];
    uint32_t version;
    uint32_t ranks;
    uint32_t width;
    uint32_t maxHands;
    uint32_t shoe[R];
    uint64_t entries[R];
    uint64_t checksum;
};
// The checksum must be the last field, so that "everything before it" is one prefix. The size must
// be a multiple of 8, so that the arrays after the header stay 8-byte aligned.
static_assert(sizeof(Header) % 8 == 0 && offsetof(Header, checksum) == sizeof(Header) - 8);
static_assert(sizeof(cDealerTotals::Totals) == width * sizeof(double));
// Each entry costs one key plus one Totals, even though keys and totals sit in separate arrays.
constexpr size_t entryBytes = sizeof(uint64_t) + sizeof(cDealerTotals::Totals);

// A word at a time, the words dealt to four lanes in turn so the multiplications overlap; every
// step is a bijection of its lane, so a changed word always changes the result. The result is the
// same however the bytes are split between calls, as long as each call but the last gives whole
// words.
class Checksum {
public:
    void add(const void* data, size_t bytes)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        // This finishes a partly filled group of four words one word at a time, so the 32-byte
        // loop below always starts at lane 0. After 3 words, adding 40 bytes sends one word to
        // lane 3, then one block to lanes 0 to 3.
        while (words % 4 != 0 && bytes >= 8) {
            word(p);
            p += 8;
            bytes -= 8;
        }
        for (; bytes >= 32; bytes -= 32, p += 32) {
            uint64_t w[4];
            std::memcpy(w, p, 32);
            for (int i = 0; i < 4; ++i)
                lane[i] = mix(lane[i], w[i]);
            words += 4;
        }
        for (; bytes >= 8; bytes -= 8, p += 8)
            word(p);
        if (bytes > 0) {
            unsigned char last[8] = {};
            std::memcpy(last, p, bytes);
            word(last);
        }
    }
    // Folds the four lanes, in order, into one word.
    uint64_t value() const
    {
        uint64_t h = 0;
        for (uint64_t l : lane)
            h = mix(h, l);
        return h;
    }

private:
    void word(const unsigned char* p)
    {
        uint64_t w;
        std::memcpy(&w, p, 8);
        lane[words % 4] = mix(lane[words % 4], w);
        ++words;
    }
    static uint64_t mix(uint64_t h, uint64_t w)
    {
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 29);
    }
    uint64_t lane[4] = {0xCBF29CE484222325ull, 1, 2, 3};
    uint64_t words = 0;
};

// Entries and checksum are left zero; the same header serves for writing and as the expected one
// in fits.
Header headerFor(const cComposition& shoe, int maxHands)
{
    Header h{};
    std::memcpy(h.magic, magic, sizeof magic);
    h.version = cDealerChancesFile::version;
    h.ranks = R;
    h.width = width;
    h.maxHands = static_cast<uint32_t>(maxHands);
    for (int r = 0; r < R; ++r)
        h.shoe[r] = static_cast<uint32_t>(shoe.count(r));
    return h;
}

// Whether a header read from a file of `size` bytes is of this format, made for this table, and
// matches the file's length.
bool fits(const Header& h, size_t size, const cComposition& shoe, int maxHands, std::string& error)
{
    // The tests run from most basic to most specific, so the error names the first mismatch: kind
    // of file, format, the table it was made for, then its length.
    const Header expected = headerFor(shoe, maxHands);
    if (std::memcmp(h.magic, magic, sizeof magic) != 0) {
        error = "it is not a file of the dealer's chances";
        return false;
    }
    if (h.version != cDealerChancesFile::version || h.ranks != expected.ranks || h.width != expected.width) {
        error = "it is of another version (" + std::to_string(h.version) + ", expected "
                + std::to_string(cDealerChancesFile::version) + ")";
        return false;
    }
    if (h.maxHands != expected.maxHands
        || std::memcmp(h.shoe, expected.shoe, sizeof expected.shoe) != 0) {
        error = "it was made for another shoe or another number of hands";
        return false;
    }
    uint64_t entries = 0;
    for (int up = 0; up < R; ++up) {
        // Each count is bounded by what the file could hold before adding, so the sum of ten
        // counts cannot overflow and a huge count cannot wrap the length test below.
        if (h.entries[up] > size / entryBytes) {
            error = "its length does not match its sizes";
            return false;
        }
        entries += h.entries[up];
    }
    // The length must be exact. With six doubles per entry, each entry is 56 bytes, so 2 entries
    // need 152 + 112 bytes.
    if (size != sizeof(Header) + entries * entryBytes) {
        error = "its length (" + std::to_string(size) + " bytes) does not match its sizes ("
                + std::to_string(sizeof(Header) + entries * entryBytes) + ")";
        return false;
    }
    return true;
}

// The file's bytes in memory: mapped, or read when mapping is refused, with the checksum of what
// it holds. The checksum is taken by reading the file, not through the mapping: the mapped pages
// then join the program's resident memory only as the hints' searches touch them.
class Image {
public:
    ~Image()
    {
        if (mapped)
            munmap(mapped, bytes);
    }
    bool open(const std::string& path, std::string& error)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = errno == ENOENT ? "there is no such file" : std::strerror(errno);
            return false;
        }
        struct stat st {};
        bool ok = fstat(fd, &st) == 0;
        if (!ok)
            error = std::strerror(errno);
        bytes = ok ? static_cast<size_t>(st.st_size) : 0;
        // A file shorter than a header is neither mapped nor read and ok stays true; read reports
        // it as too short.
        if (ok && bytes >= sizeof(Header)) {
            void* at = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                mapped = at;
                // A search reads a few scattered entries: no pages around them.
                madvise(at, bytes, MADV_RANDOM);
                // With a mapping, the file is still read once through a buffer, only to compute
                // the checksum.
                ok = readAll(fd, nullptr, error);
            } else {
                // The copy is sized in 8-byte words rounded up, keeping the keys and doubles
                // aligned: 153 bytes take 20 words.
                copy.resize((bytes + 7) / 8);
                ok = readAll(fd, reinterpret_cast<unsigned char*>(copy.data()), error);
            }
        }
        ::close(fd);
        return ok;
    }
    const unsigned char* data() const
    {
        return static_cast<const unsigned char*>(mapped ? mapped : static_cast<const void*>(copy.data()));
    }
    size_t size() const { return bytes; }
    uint64_t checksum() const { return sum; }
    // The mapped pages read so far leave the program's memory; the next search reads them from
    // the file again (the system's cache of it, as a rule). A copy in memory stays.
    void dropPages() const
    {
        // Pages of a private read-only mapping dropped here are read from the file again when next
        // touched.
        if (mapped)
            madvise(mapped, bytes, MADV_DONTNEED);
    }

private:
    // Reads the whole file into `into`, or through a small buffer when null, summing it.
    bool readAll(int fd, unsigned char* into, std::string& error)
    {
        // The buffer is only needed when there is no destination to read into.
        std::vector<unsigned char> buffer(into ? 0 : 64 * 1024);
        Checksum check;
        size_t done = 0;
        while (done < bytes) {
            unsigned char* to = into ? into + done : buffer.data();
            // The whole remainder goes straight into the copy, or at most 64 KiB per read into the
            // buffer.
            const size_t want = into ? bytes - done : std::min(buffer.size(), bytes - done);
            const ssize_t n = pread(fd, to, want, static_cast<off_t>(done));
            // A zero read means the file shrank after its size was taken.
            if (n <= 0) {
                error = n < 0 ? std::strerror(errno) : "the file ended early";
                return false;
            }
            // The header's own checksum field is left out. Chunks are whole words (the header
            // is, and 64 KiB is), but for the last.
            const size_t end = done + static_cast<size_t>(n);
            constexpr size_t field = offsetof(Header, checksum);
            // The checksum skips the field itself: from a first chunk of 65536 bytes it takes
            // bytes 0 to 144, then 152 onward.
            if (done < field)
                check.add(to, std::min(end, field) - done);
            if (end > sizeof(Header)) {
                const size_t from = std::max(done, sizeof(Header));
                check.add(to + (from - done), end - from);
            }
            done = end;
        }
        sum = check.value();
        return true;
    }

    void* mapped = nullptr;
    size_t bytes = 0;
    uint64_t sum = 0;
    std::vector<uint64_t> copy; // 8-byte aligned, as the arrays need
};

} // namespace

bool cDealerChancesFile::write(const std::string& path, const cComposition& shoe, int maxHands,
                               const Tables& tables, std::string& error)
{
    // The file holds the tables' native bytes, so only a little-endian machine can write or read
    // it.
    if constexpr (std::endian::native != std::endian::little) {
        error = "the file is little-endian and this machine is not";
        return false;
    }
    Header h = headerFor(shoe, maxHands);
    for (int up = 0; up < R; ++up)
        h.entries[up] = tables[up] ? tables[up]->packedKeys().size() : 0;
    Checksum sum;
    // The checksum order must match what readAll sees in the file: the header prefix, then for
    // each up card its keys and then its totals.
    sum.add(&h, offsetof(Header, checksum));
    for (int up = 0; up < R; ++up) {
        if (!tables[up])
            continue;
        sum.add(tables[up]->packedKeys().data(), tables[up]->packedKeys().size_bytes());
        sum.add(tables[up]->packedTotals().data(), tables[up]->packedTotals().size_bytes());
    }
    h.checksum = sum.value();

    const std::string temporary = path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(&h, sizeof h, 1, out) == 1;
    for (int up = 0; ok && up < R; ++up) {
        if (!tables[up] || tables[up]->packedKeys().empty())
            continue;
        const auto keys = tables[up]->packedKeys();
        const auto totals = tables[up]->packedTotals();
        ok = std::fwrite(keys.data(), keys.size_bytes(), 1, out) == 1
             && std::fwrite(totals.data(), totals.size_bytes(), 1, out) == 1;
    }
    if (!ok)
        error = std::strerror(errno);
    // Buffered write errors may only show at close. An earlier error is not overwritten.
    if (std::fclose(out) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    // rename replaces any existing file in one step, so the old file stays whole until the new one
    // is complete.
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    // On any failure the temporary file is removed and the target is left as it was.
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

bool cDealerChancesFile::check(const std::string& path, const cComposition& shoe, int maxHands,
                               std::string& error)
{
    if constexpr (std::endian::native != std::endian::little) {
        error = "the file is little-endian and this machine is not";
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "there is no such file" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    Header h{};
    bool ok = fstat(fd, &st) == 0;
    if (!ok)
        error = std::strerror(errno);
    else if (static_cast<size_t>(st.st_size) < sizeof h || pread(fd, &h, sizeof h, 0) != sizeof h) {
        error = "it is too short to hold its header";
        ok = false;
    }
    ::close(fd);
    // When fstat failed, ok is false and the file size is never used.
    return ok && fits(h, static_cast<size_t>(st.st_size), shoe, maxHands, error);
}

std::optional<cDealerChancesFile::Tables> cDealerChancesFile::read(const std::string& path,
                                                                   const cComposition& shoe,
                                                                   int maxHands, std::string& error,
                                                                   std::function<void()>* dropPages)
{
    if constexpr (std::endian::native != std::endian::little) {
        error = "the file is little-endian and this machine is not";
        return std::nullopt;
    }
    // The image is shared, because every table built below keeps it alive through its own pointer.
    auto image = std::make_shared<Image>();
    if (!image->open(path, error))
        return std::nullopt;
    if (image->size() < sizeof(Header)) {
        error = "it is too short to hold its header";
        return std::nullopt;
    }
    Header h;
    // The header is copied out rather than read in place.
    std::memcpy(&h, image->data(), sizeof h);
    if (!fits(h, image->size(), shoe, maxHands, error))
        return std::nullopt;
    // The checksum was computed while opening, over everything but its own field.
    if (image->checksum() != h.checksum) {
        error = "its checksum does not match: it is damaged";
        return std::nullopt;
    }

    Tables tables;
    const unsigned char* at = image->data() + sizeof(Header);
    for (int up = 0; up < R; ++up) {
        const size_t n = h.entries[up];
        const auto* keys = reinterpret_cast<const uint64_t*>(at);
        // An up card's totals follow its n keys directly, and `at` then moves past both arrays.
        // Because keys are 8 bytes each, the totals stay aligned.
        const auto* totals = reinterpret_cast<const cDealerTotals::Totals*>(at + n * sizeof(uint64_t));
        at += n * entryBytes;
        tables[up] = std::make_shared<cDealerTotals>(std::span(keys, n), std::span(totals, n), image);
    }
    if (dropPages)
        *dropPages = [weak = std::weak_ptr<const Image>(image)] {
            if (const auto held = weak.lock())
                held->dropPages();
        };
    return tables;
}
