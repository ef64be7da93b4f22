#include "cGifLayout.h"

#include <cstdint>

namespace {

class Walk {
public:
    explicit Walk(const QByteArray& bytes) : data(reinterpret_cast<const uint8_t*>(bytes.constData())), size(bytes.size()) {}

    bool skip(qsizetype count)
    {
        if (count < 0 || size - at < count)
            return false;
        at += count;
        return true;
    }
    bool byte(uint8_t& value)
    {
        if (at >= size)
            return false;
        value = data[at++];
        return true;
    }
    bool word(int& value)
    {
        uint8_t low = 0, high = 0;
        if (!byte(low) || !byte(high))
            return false;
        value = low | (high << 8);
        return true;
    }
    // Data sub-blocks up to and including the empty one that ends them.
    bool subBlocks()
    {
        for (uint8_t length = 0;;) {
            if (!byte(length))
                return false;
            if (length == 0)
                return true;
            if (!skip(length))
                return false;
        }
    }
    bool startsWith(const char* text, qsizetype length) const
    {
        if (size < length)
            return false;
        for (qsizetype i = 0; i < length; ++i)
            if (data[i] != static_cast<uint8_t>(text[i]))
                return false;
        return true;
    }

private:
    const uint8_t* data;
    qsizetype size;
    qsizetype at = 0;
};

// The size in bytes of a colour table announced by `flags` (none when its top bit is clear).
qsizetype colourTable(uint8_t flags)
{
    return (flags & 0x80) ? 3 * (qsizetype{2} << (flags & 0x07)) : 0;
}

} // namespace

bool cGifLayout::whole(const QByteArray& bytes)
{
    Walk walk(bytes);
    if (!walk.startsWith("GIF87a", 6) && !walk.startsWith("GIF89a", 6))
        return false;
    int width = 0, height = 0;
    uint8_t flags = 0;
    if (!walk.skip(6) || !walk.word(width) || !walk.word(height) || !walk.byte(flags) || !walk.skip(2) ||
        !walk.skip(colourTable(flags)))
        return false;
    bool image = false;
    for (uint8_t block = 0;;) {
        if (!walk.byte(block))
            return false;
        switch (block) {
        case 0x21: // an extension: its label, then its sub-blocks
            if (!walk.skip(1) || !walk.subBlocks())
                return false;
            break;
        case 0x2C: { // an image: its place and size, its colour table, the code size and the data
            int left = 0, top = 0, w = 0, h = 0;
            uint8_t imageFlags = 0;
            if (!walk.word(left) || !walk.word(top) || !walk.word(w) || !walk.word(h) || !walk.byte(imageFlags) ||
                !walk.skip(colourTable(imageFlags)) || !walk.skip(1) || !walk.subBlocks())
                return false;
            image = image || (w > 0 && h > 0);
            break;
        }
        case 0x3B: // the trailer
            return image && width > 0 && height > 0;
        default:
            return false;
        }
    }
}
