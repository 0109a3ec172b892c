#pragma once
// Tells whether a data file is there and reads as what it holds, cheaply
// enough to run over every file before the window opens: a picture or a music
// track is walked chunk by chunk (or page by page) with its checksums, the
// rest is read by the loader the game uses.
#include <string>

namespace plat {

/// What a data file holds, which decides how it is read.
enum class DataKind {
    Picture,    ///< PNG
    Xml,        ///< an XML text
    Page,       ///< a page for the system browser: any file that is there, readable and not empty
    VectorFont, ///< TrueType
    Sound,      ///< WAVE
    Music,      ///< Ogg Vorbis, whatever its name says
};

/// The check of one data file under the asset root.
class DataCheck {
public:
    DataCheck() = delete;
    /// "" when the asset at `path` exists and reads as `kind`; else "missing", or "damaged: " and
    /// what is wrong with it.
    static std::string problem(const std::string& path, DataKind kind);
};

} // namespace plat
