#pragma once
// The pictures the board shows while the hero aims a spell; they have no rules.
#include <optional>
#include <string>

#include "core/Kinds.h"
#include "terrain/Terrain.h"
#include "world/Direction.h"

namespace kelto {

/// A tile selector in the colour of a discipline (generic without one).
class Highlight : public Terrain {
public:
    explicit Highlight(Made made, std::optional<DisciplineType> discipline = std::nullopt);
    explicit Highlight(plat::RestoreTag tag) : Terrain(tag) {}
    /// The selector's frame prefix for the discipline.
    static std::string getFileNameString(std::optional<DisciplineType> discipline);
    PLAT_SERIAL_CLASS(Highlight);
    void PostUnserializeInit() override;
};

/// An arrow around the hero pointing one way, in a discipline's colour.
class Arrow : public Terrain {
public:
    Arrow(Made made, DisciplineType discipline, Direction direction);
    explicit Arrow(plat::RestoreTag tag) : Terrain(tag) {}
    static std::string appendColor(DisciplineType discipline);
    static std::string appendDirection(Direction direction);
    PLAT_SERIAL_CLASS(Arrow);
    /// The arrow's frame prefix; not saved.
    std::string imageString;
};

/// The area overlay of the Gale spell.
class GaleOverlay : public Terrain {
public:
    explicit GaleOverlay(Made made);
    explicit GaleOverlay(plat::RestoreTag tag) : Terrain(tag) {}
    PLAT_SERIAL_CLASS(GaleOverlay);
    void PostUnserializeInit() override;
};

/// The area overlay of the Rotisserie spell.
class RotisserieOverlay : public Terrain {
public:
    explicit RotisserieOverlay(Made made);
    explicit RotisserieOverlay(plat::RestoreTag tag) : Terrain(tag) {}
    PLAT_SERIAL_CLASS(RotisserieOverlay);
    void PostUnserializeInit() override;
};

/// A translucent preview of the hero's Abomination form.
class FakeAbomination : public Terrain {
public:
    explicit FakeAbomination(Made made);
    explicit FakeAbomination(plat::RestoreTag tag) : Terrain(tag) {}
    PLAT_SERIAL_CLASS(FakeAbomination);
    void PostUnserializeInit() override;
};

} // namespace kelto
