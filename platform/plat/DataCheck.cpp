/*
 * Tells whether a data file is present and intact, as a short text that is empty when nothing is
 * wrong. DataCheck::problem() resolves the path, reads the whole file into memory within a size
 * limit, then passes the bytes to the checker for the given kind. PNG and Ogg files are walked
 * here chunk by chunk or page by page with their checksums; sound, font and XML data are given to
 * the libraries that parse them. The checkers rely on problem() having refused empty and oversized
 * files.
 */
#include "plat/DataCheck.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <pugixml.hpp>

#include "plat/Assets.h"

namespace plat {

namespace {

using Bytes = std::vector<unsigned char>;

/// The largest file the check reads into memory; the biggest game data file is a few MiB.
constexpr std::uintmax_t kMostBytes = 256u << 20;

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint32_t littleEndian32(const unsigned char* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
}

/// CRC-32 with the polynomial 0x04C11DB7, eight bytes a step: PNG's runs bit-reflected (low bit
/// first), Ogg's does not. Table k advances a byte that stands k bytes before the end of a step.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

// Table 0 is the usual byte-at-a-time table; table k holds the effect of the same byte followed by
// k zero bytes. Being constexpr, both sets are computed at compile time.
constexpr CrcTables crcTables(bool reflected) {
    CrcTables t{};
    for (uint32_t i = 0; i < 256; ++i) {
        // The byte enters at the end where bits leave: low for reflected, high otherwise.
        // Unreflected, i=1 starts as 0x01000000, reaches 0x80000000 after seven shifts, and the
        // eighth gives 0x04C11DB7, so t[0][1] is the polynomial. 0xEDB88320 is that polynomial
        // with its bits reversed.
        uint32_t c = reflected ? i : i << 24;
        for (int k = 0; k < 8; ++k) {
            if (reflected)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            else
                c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
        }
        t[0][i] = c;
    }
    // Each table extends the one before by a zero byte, so table k - 1 must be complete first.
    for (int k = 1; k < 8; ++k)
        for (uint32_t i = 0; i < 256; ++i) {
            const uint32_t prev = t[k - 1][i];
            t[k][i] = reflected ? (prev >> 8) ^ t[0][prev & 0xFF] : (prev << 8) ^ t[0][prev >> 24];
        }
    return t;
}
constexpr CrcTables kPngCrc = crcTables(true);
constexpr CrcTables kOggCrc = crcTables(false);

// PNG starts the register at all ones and inverts the result; both are part of the checksum stored
// in the file.
uint32_t pngCrc(const unsigned char* p, std::size_t n) {
    const CrcTables& t = kPngCrc;
    uint32_t c = 0xFFFFFFFFu;
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t lo = c ^ littleEndian32(p), hi = littleEndian32(p + 4);
        // The first byte of the step has seven bytes after it and so uses table 7, the last uses
        // table 0. The old register is folded into the first four bytes only, as it is 32 bits
        // wide.
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    }
    for (; n > 0; --n, ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Takes the running value and returns it without a final inversion, so one checksum can be built
// from several pieces by passing each result into the next call.
uint32_t oggCrc(uint32_t c, const unsigned char* p, std::size_t n) {
    const CrcTables& t = kOggCrc;
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t hi = c ^ bigEndian32(p), lo = bigEndian32(p + 4);
        c = t[7][hi >> 24] ^ t[6][(hi >> 16) & 0xFF] ^ t[5][(hi >> 8) & 0xFF] ^ t[4][hi & 0xFF] ^
            t[3][lo >> 24] ^ t[2][(lo >> 16) & 0xFF] ^ t[1][(lo >> 8) & 0xFF] ^ t[0][lo & 0xFF];
    }
    for (; n > 0; --n, ++p) c = (c << 8) ^ t[0][((c >> 24) ^ *p) & 0xFF];
    return c;
}

/// "" for a PNG whose chunks run from a header to the end chunk, each within the file and with its
/// checksum right.
std::string pngProblem(const Bytes& b) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return "not a PNG picture";
    std::size_t pos = 8;
    bool pixels = false;
    for (bool first = true;; first = false) {
        // 12 bytes is the smallest chunk: length, type and checksum at 4 bytes each, with no data.
        // pos never passes b.size(), so the subtraction cannot wrap.
        if (b.size() - pos < 12) return "cut off after " + std::to_string(pos) + " bytes";
        const uint32_t length = bigEndian32(&b[pos]);
        const std::string type(reinterpret_cast<const char*>(&b[pos + 4]), 4);
        // The length is compared with the bytes left, not added to pos first, so a huge value in a
        // damaged file cannot overflow the sum.
        if (length > b.size() - pos - 12) return "cut off inside its " + type + " chunk";
        // The checksum covers the type and the data but not the length field, hence the start at
        // pos + 4 and the count length + 4.
        if (bigEndian32(&b[pos + 8 + length]) != pngCrc(&b[pos + 4], length + 4))
            return "its " + type + " chunk fails its checksum";
        if (first && (type != "IHDR" || length != 13)) return "no picture header";
        // Width and height are the first two fields of the header data; the length test above
        // guarantees they are there.
        if (first && (bigEndian32(&b[pos + 8]) == 0 || bigEndian32(&b[pos + 12]) == 0)) return "a picture of no pixels";
        pixels = pixels || type == "IDAT";
        // A 13-byte header chunk takes 25 bytes, moving pos from 8 to 33.
        pos += 12 + length;
        // Bytes after the end chunk are not looked at.
        if (type == "IEND") break;
    }
    // The pixel data itself is not decompressed; an IDAT chunk having been seen is what counts.
    return pixels ? "" : "no pixel data";
}

/// "" for Ogg Vorbis data: pages back to back to the end of the file, each with its checksum right,
/// the first opening a Vorbis stream and the last closing it.
std::string oggProblem(const Bytes& b) {
    std::size_t pos = 0;
    unsigned flags = 0;
    for (int page = 0; pos < b.size(); ++page) {
        const std::size_t left = b.size() - pos;
        // 27 bytes is the fixed part of a page header, so the fields read below lie inside the
        // buffer once this passes.
        if (left < 27 || std::memcmp(&b[pos], "OggS", 4) != 0 || b[pos + 4] != 0)
            return page == 0 ? "not Ogg data" : "page " + std::to_string(page + 1) + " is not an Ogg page";
        const std::size_t segments = b[pos + 26];
        if (left < 27 + segments) return "cut off inside page " + std::to_string(page + 1);
        std::size_t body = 0;
        // The body size is the sum of the segment table. Three segments of 255, 255 and 10 give a
        // body of 520 and a page of 27 + 3 + 520 = 550 bytes.
        for (std::size_t s = 0; s < segments; ++s) body += b[pos + 27 + s];
        const std::size_t size = 27 + segments + body;
        if (left < size) return "cut off inside page " + std::to_string(page + 1);
        // The checksum is taken with its own four bytes as zeros.
        static constexpr unsigned char kZeros[4] = {};
        // The checksum field is bytes 22 to 25 of the page, so the sum runs over the 22 bytes
        // before it, four zeros, then everything from byte 26 on.
        uint32_t crc = oggCrc(0, &b[pos], 22);
        crc = oggCrc(crc, kZeros, 4);
        crc = oggCrc(crc, &b[pos + 26], size - 26);
        if (crc != littleEndian32(&b[pos + 22])) return "page " + std::to_string(page + 1) + " fails its checksum";
        // Overwritten on each page, so after the loop it holds the flags of the file's last page.
        flags = b[pos + 5];
        if (page == 0) {
            const unsigned char* packet = &b[pos + 27 + segments];
            // 0x02 marks the first page of a stream. The body length is tested before memcmp so
            // that the comparison stays within the page.
            if (!(flags & 0x02) || body < 7 || std::memcmp(packet, "\x01vorbis", 7) != 0)
                return "not a Vorbis stream";
        }
        pos += size;
    }
    // 0x04 marks the last page of a stream; a file cut exactly between two pages passes every
    // checksum and is caught only here.
    return (flags & 0x04) ? "" : "cut off before its last page";
}

std::string wavProblem(const Bytes& b) {
    // The game's loader plays what it can of a cut-off file; here one is refused.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    const bool read =
        SDL_LoadWAV_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1, &spec, &samples, &length);
    // The message is copied at once, since SDL keeps it in a buffer that later calls may
    // overwrite.
    const std::string why = read ? "" : SDL_GetError();
    SDL_FreeWAV(samples);
    // The hint applies to the whole process, so it is put back or later sound loading would become
    // strict too.
    SDL_ResetHint(SDL_HINT_WAVE_TRUNCATION);
    return why;
}

std::string fontProblem(const Bytes& b) {
    // SDL_ttf counts its initialisations, so this pairs with the TTF_Quit() below and leaves a
    // library already in use running.
    if (TTF_Init() != 0) return TTF_GetError();
    std::string why;
    // The stream reads straight from b without copying it, so the font must be closed while b is
    // alive. The int cast fits because of the kMostBytes limit.
    if (TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1, 12))
        TTF_CloseFont(font);
    else
        why = TTF_GetError();
    TTF_Quit();
    return why;
}

std::string xmlProblem(const Bytes& b) {
    pugi::xml_document doc;
    const pugi::xml_parse_result res = doc.load_buffer(b.data(), b.size());
    if (res) return "";
    return std::string("malformed XML: ") + res.description() + " at offset " + std::to_string(res.offset);
}

} // namespace

// Returns "" for a good file, "missing", or a text starting with "damaged: "; a path that
// resolve() refuses gives its own message without that prefix.
std::string DataCheck::problem(const std::string& path, DataKind kind) {
    std::string file;
    try {
        file = Assets::resolve(path);
    } catch (const AssetError& e) {
        return e.what();
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "missing";
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // ec here is the outcome of file_size(), so size is not used until this has passed.
    if (ec || !in) return "damaged: it cannot be opened";
    if (size == 0) return "damaged: it is empty";
    // Tested before the buffer is allocated, so a huge file costs no memory.
    if (size > kMostBytes) return "damaged: it is far larger than any game data";
    Bytes bytes(size);
    // A file that shrank since its size was taken gives a short read, which also fails here.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return "damaged: it cannot be read";
    std::string why;
    switch (kind) {
    case DataKind::Picture: why = pngProblem(bytes); break;
    case DataKind::Xml: why = xmlProblem(bytes); break;
    // A page has no format check: being present, non-empty and readable is enough.
    case DataKind::Page: break;
    case DataKind::VectorFont: why = fontProblem(bytes); break;
    case DataKind::Sound: why = wavProblem(bytes); break;
    case DataKind::Music: why = oggProblem(bytes); break;
    }
    return why.empty() ? "" : "damaged: " + why;
}

} // namespace plat
