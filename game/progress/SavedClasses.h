#pragma once
// The one list of classes a saved text may name. A class missing here cannot
// be read back, and the writer refuses to write it.
//
// Declaring a saved class takes two lines, and its name is spelled once:
//   class Slime : public Monster {
//   public:
//       PLAT_SERIAL_CLASS(Slime);   // serialClassName() and the registered name
//       explicit Slime(RestoreTag t);   // every field empty, nothing run
//       void registerSerialMembers(SerialMembers& m) override;   // Monster's first, then its own
//   };
// and `SerialClasses::addSaved<Slime>();` in the registration (board classes in
// levels/BoardClasses.cpp, records here). A subclass that leaves out
// PLAT_SERIAL_CLASS answers its base's name: addSaved refuses to compile it, and
// the writer refuses to write it, naming both classes. registerSerialMembers
// runs once per class to name the members; state that must be copied into a
// stored member before a write is copied in an hxSerialize override.

namespace kelto {

/// Registers every saved and plain class of the game; running it again is harmless.
void registerSavedClasses();

} // namespace kelto
