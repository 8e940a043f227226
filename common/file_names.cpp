// Lossless turning of file names between bytes and text.
#include "common/file_names.h"

#include <QByteArray>
#include <string>

namespace common {

namespace {

// The lone low surrogates that stand for the bytes 0x80 to 0xFF that are no part of UTF-8.
constexpr char16_t kByteMarkBase = 0xDC00;
// NameOf only ever produces this range, because bytes below 0x80 are always valid ASCII; a mark
// minus kByteMarkBase gives its byte, so 0xDCFF gives 0xFF.
constexpr char16_t kFirstByteMark = 0xDC80;
constexpr char16_t kLastByteMark = 0xDCFF;

const QString kStoredBytesMark = QStringLiteral("base64:");

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none: no
// overlong forms, no encoded surrogates, nothing beyond U+10FFFF.
std::size_t SequenceAt(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The bounds on the second byte are narrowed by the lead: after 0xE0 it must be at least 0xA0
    // (no overlong three-byte form), after 0xED at most 0x9F (no encoded surrogate), after 0xF0 at
    // least 0x90, and after 0xF4 at most 0x8F (nothing past U+10FFFF).
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    // The length is checked before any byte after the lead is read, so a sequence cut short at the
    // end of the string returns 0 without reading past it.
    if (at + length > bytes.size() || byte(1) < secondLow || byte(1) > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
    }
    return length;
}

}  // namespace

std::filesystem::path PathOf(const QString& name) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    qsizetype runStart = 0;
    // The text between marks is converted as one run to UTF-8.
    const auto flushRun = [&](qsizetype end) {
        bytes += name.mid(runStart, end - runStart).toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A unit in the mark range that follows a high surrogate is the second half of a real
        // pair, not a byte mark, so it stays in the run.
        const bool afterHigh = i > 0 && name[i - 1].isHighSurrogate();
        if (unit >= kFirstByteMark && unit <= kLastByteMark && !afterHigh) {
            flushRun(i);
            bytes.push_back(static_cast<char>(unit - kByteMarkBase));
            runStart = i + 1;
        }
    }
    flushRun(name.size());
    return bytes;
}

QString NameOf(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = SequenceAt(bytes, at);
        // A byte that starts no valid sequence becomes one mark, and decoding restarts at the next
        // byte; for example, 0xFF 0xFE gives U+DCFF U+DCFE.
        if (length == 0) {
            name.append(QChar(kByteMarkBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        name.append(QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length)));
        at += length;
    }
    return name;
}

QString StoredPath(const std::filesystem::path& path) {
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    const QString text = QString::fromUtf8(bytes);
    // The UTF-8 round trip finds names that are not valid UTF-8; a UTF-8 name that itself starts
    // with the mark is encoded too, so PathFromStored cannot mistake it for base 64.
    if (text.toUtf8() == bytes && !text.startsWith(kStoredBytesMark)) return text;
    return kStoredBytesMark + QString::fromLatin1(bytes.toBase64());
}

std::filesystem::path PathFromStored(const QString& stored) {
    // Text without the mark is read back as UTF-8, which undoes the first branch of StoredPath.
    if (!stored.startsWith(kStoredBytesMark)) return stored.toUtf8().toStdString();
    return QByteArray::fromBase64(stored.mid(kStoredBytesMark.size()).toLatin1()).toStdString();
}

}  // namespace common
