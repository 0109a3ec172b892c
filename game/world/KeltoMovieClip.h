#pragma once
// A set of named frame-animated clips of which one is shown at a time inside
// the object's sortable sprite, with an optional drop shadow underneath. It is
// the root of every board object and of their saved records.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/IntPoint.h"
#include "plat/Display.h"
#include "plat/Scheduler.h"
#include "plat/Serial.h"
#include "world/KeltoSortableSprite.h"

namespace kelto {

class Shadow;

/// Named clips shown one at a time in a sortable sprite; saved as the name of the clip shown.
class KeltoMovieClip : public plat::ISerialize,
                       public plat::IAnimatable,
                       public std::enable_shared_from_this<KeltoMovieClip> {
public:
    using ClipMap = std::map<std::string, std::shared_ptr<plat::MovieClip>>;

    /// Shows defaultClip at once as "default", in a new sortable sprite.
    explicit KeltoMovieClip(std::shared_ptr<plat::MovieClip> defaultClip);
    explicit KeltoMovieClip(plat::RestoreTag);
    ~KeltoMovieClip() override;
    KeltoMovieClip(const KeltoMovieClip&) = delete;
    KeltoMovieClip& operator=(const KeltoMovieClip&) = delete;

    const std::shared_ptr<KeltoSortableSprite>& sprite() const { return sprite_; }

    /// Stores a clip under name (replacing one of that name), unsmoothed and untouchable; not shown yet.
    void addMovieClip(std::shared_ptr<plat::MovieClip> clip, const std::string& name);
    /// Shows the named clip over the shadow, without rewinding it; an unknown name changes nothing.
    void play(const std::string& name);
    /// Advances the shown clip alone.
    void advanceTime(double seconds) override;
    void noLoop();
    void color();
    void uncolor();
    void hideSprite();
    /// Gives the object its one shadow at offset (or moves it there); nothing without an offset.
    void createShadow(std::optional<IntPoint> offset);
    bool hasShadow() const { return shadow != nullptr; }
    /// Stops per-frame advancing and disposes every clip; the sprite stays where it is.
    void cleanUp();
    /// Replaces the clip map by one holding only clip as "default" and shows it.
    virtual void Initialization(std::shared_ptr<plat::MovieClip> clip);

    /// The clip currently shown, or nullptr.
    std::shared_ptr<plat::MovieClip> currentMovieClip() const;

    void registerSerialMembers(plat::SerialMembers& members) override;
    /// A new sprite and a new, empty clip map; kinds add their clips again afterwards.
    void PostUnserializeInit() override;

    std::shared_ptr<Shadow> shadow;
    /// Absent on an object being read back until PostUnserializeInit.
    std::optional<ClipMap> movieClips;
    std::string currentClip;

protected:
    std::shared_ptr<KeltoSortableSprite> sprite_;
};

} // namespace kelto
