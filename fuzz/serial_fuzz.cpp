// Fuzzes the saved-text reader through the game's own saved classes, as they
// are registered for the game: the level, its tiles and board objects, and the
// three records. The seeds (a play-mode capture and the records, saved through
// the game's code) are written by the test FuzzSeeds.* (scripts/fuzz runs it).
//
// Every text the reader accepts must rebuild a graph that writes, reads back
// and writes the same text again.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "plat/Serial.h"
#include "progress/SavedClasses.h"
#include "world/TileLocator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelto::registerSavedClasses();
    kelto::TileLocator::initNeighbors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto obj = plat::SerialReader::unserialize(text);
    if (!obj) return 0;
    const std::string once = plat::SerialWriter::serialize(*obj);
    if (once.empty()) return 0;   // e.g. nested deeper than the writer allows
    auto again = plat::SerialReader::unserialize(once);
    if (!again) {
        std::fprintf(stderr, "rewritten text unreadable:\n%s\n", once.c_str());
        __builtin_trap();
    }
    if (plat::SerialWriter::serialize(*again) != once) {
        std::fprintf(stderr, "rewritten text not stable:\n%s\n", once.c_str());
        __builtin_trap();
    }
    return 0;
}
