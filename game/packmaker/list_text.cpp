// Decoding UTF-16 by its byte order mark and checking UTF-8 line by line, so that a list saved in
// another encoding (a Chinese editor's GB 18030, say) is refused at the line it shows first.
#include "game/packmaker/list_text.h"

#include <cstdint>

namespace packmaker {

namespace {

// Encodes one code point in one to four bytes, chosen by its range. For example, 0x4E00 is below
// 0x10000, so it takes three bytes: E4 B8 80. FromUtf16 stops before any surrogate or 0 reaches
// here.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The UTF-16 text in UTF-8, up to the line holding the first unpaired surrogate or odd byte.
ListLines FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string text;
    int line = 1;
    int badLine = 0;
    // Builds one 16-bit code unit from the two bytes at i, high byte first when bigEndian.
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::size_t i = 0;
    // Reads only whole pairs of bytes. A trailing odd byte is left for the check after the loop.
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate followed by a low one becomes one code point. For example, D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate with no low one after
        // it stays as it is and is refused below.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char16_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // The line the bad unit falls on is marked. Decoding stops there, so nothing after it is
        // read.
        if (c == 0 || (c >= 0xD800 && c < 0xE000)) {
            badLine = line;
            break;
        }
        if (c == '\n') ++line;
        AppendUtf8(text, c);
    }
    // A leftover single byte marks the last line reached, unless a bad unit was already found.
    if (badLine == 0 && i < bytes.size()) badLine = line;
    // The decoded text has no byte order mark, so it goes through the UTF-8 path. Cutting the
    // lines to badLine - 1 drops the bad line's partial text.
    ListLines lines = ListLinesOf(text);
    if (badLine != 0) {
        lines.lines.resize(static_cast<std::size_t>(badLine - 1));
        lines.badLine = badLine;
    }
    return lines;
}

}  // namespace

// Lead bytes C0, C1 and F5 and above are refused outright. They can only start overlong or
// out-of-range forms.
bool IsUtf8Text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead == 0) return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is refused.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by sequence length; catches overlong forms. For example, E0 80 80 decodes to 0,
        // which is below 0x800.
        const char32_t fewest[] = {0, 0, 0x80, 0x800, 0x10000};
        // This also refuses ED A0 80 (0xD800) and F4 90 80 80 (0x110000).
        if (c < fewest[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return false;
        i += length;
    }
    return true;
}

ListLines ListLinesOf(std::string_view bytes) {
    // FF FE marks little-endian UTF-16 and FE FF big-endian. A UTF-8 mark is only stripped.
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    ListLines lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A final line without '\n' is still read. A trailing '\n' adds no empty line, because
        // bytes is then empty.
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        // Lines ending in CRLF lose their '\r'.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!IsUtf8Text(line)) {
            lines.badLine = static_cast<int>(lines.lines.size()) + 1;
            break;
        }
        lines.lines.emplace_back(line);
    }
    return lines;
}

}  // namespace packmaker
