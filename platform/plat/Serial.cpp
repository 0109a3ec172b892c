/*
 * Writes graphs of registered objects as compact tagged text and rebuilds them from it. The
 * registry ties a class name to its type, factory and member list, so a class has to be registered
 * before either direction can use it. Writing walks the live objects and replaces a second meeting
 * with a numbered reference. Reading runs in two passes: the text is first parsed into flat node
 * tables and checked against the registry, and only then are objects made from the nodes. Both
 * directions number containers in the order they open, and references resolve only while those two
 * counts agree.
 */
#include "plat/Serial.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace plat {

namespace {
// The mask stands in for a modulo, so size must be a power of two. The index comes from the upper
// half of the product, because the low bits of aligned addresses hardly vary.
std::size_t slotOf(const void* p, std::size_t size) {
    const auto h = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & (size - 1);
}
} // namespace

// ---- members ----

std::ptrdiff_t SerialMembers::offsetOf(const std::string& name, const void* at, std::size_t n) const {
    // A null base_ marks a finished list; members can be added only while a sample object is there
    // to measure against.
    if (!base_) throw std::logic_error("member " + name + " added to a list already made");
    const auto p = reinterpret_cast<std::uintptr_t>(at);
    const auto lo = reinterpret_cast<std::uintptr_t>(start_);
    // The member's last byte must lie inside too: in a 40-byte object, 8 bytes at offset 32 pass
    // and 8 bytes at offset 36 throw.
    if (p < lo || p + n > lo + size_) throw std::logic_error("member " + name + " lies outside its object");
    // Bounds are measured from start_ but the offset from base_, so the result is signed: a member
    // that lies before base_ gets a negative offset.
    return static_cast<std::ptrdiff_t>(p) - static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(base_));
}

// Members added after this call may be absent from a record, which lets a class grow at its end
// and still read its older text. A mark already set stays where it is.
SerialMembers& SerialMembers::optionalFromHere() {
    if (!base_) throw std::logic_error("optional members marked on a list already made");
    if (!firstOptional_) firstOptional_ = list_.size();
    return *this;
}

const SerializedMember* SerialMembers::find(std::string_view name) const {
    for (const auto& m : list_)
        if (m.memberName() == name) return &m;
    return nullptr;
}

// Throws when the object's class is not registered or answers another class's name; otherwise
// hands out the list shared by the whole class.
const SerialMembers& ISerialize::serialMembers() const {
    std::string why;
    const auto* e = SerialClasses::savedEntryOf(*this, &why);
    if (!e) throw std::logic_error(why);
    return SerialClasses::members(*e);
}

// The defaults write and read just the listed members. An override that still wants those has to
// call the base function itself.
void ISerialize::hxSerialize(SerialWriter& writer) { writer.baseHxSerialize(*this); }
void ISerialize::hxUnserialize(SerialReader& reader) { reader.baseHxUnserialize(*this); }

std::string serial_detail::typeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If demangling
    // fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(type.name());
}

// ---- registry ----

std::map<std::string, SerialClasses::Entry, std::less<>>& SerialClasses::table() {
    // Built on first use, so classes can register from static initialisers in whatever order those
    // run. Map nodes do not move, so Entry pointers stay valid while further classes are added.
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}

// Names go into the text unescaped, so the characters that end them there (':' and '=') must stay
// forbidden. The limit of 128 is also built into the search distance in parseName.
bool SerialClasses::validName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

void SerialClasses::add(const std::string& name, Entry e) {
    if (!validName(name)) throw std::logic_error("serial class name not allowed: " + name);
    auto& t = table();
    auto it = t.find(name);
    if (it != t.end()) {
        // Registering the same class again under its name changes nothing; the first entry stays.
        if (it->second.type == e.type && it->second.kind == e.kind) return;
        throw std::logic_error("serial class name taken by another class: " + name);
    }
    t.emplace(name, std::move(e));
}

const SerialClasses::Entry* SerialClasses::find(std::string_view name) {
    auto& t = table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

// The list is made at first use, not at registration, and then kept in the entry; callers may hold
// on to the reference.
const SerialMembers& SerialClasses::members(const Entry& e) {
    if (!e.members) e.members.emplace(e.makeMembers());
    return *e.members;
}

const SerialMembers* SerialClasses::savedMembers(std::string_view name) {
    const Entry* e = find(name);
    if (!e || e->kind != Kind::Saved) return nullptr;
    return &members(*e);
}

const SerialMembers* SerialClasses::plainMembers(std::string_view name) {
    const Entry* e = find(name);
    if (!e || e->kind == Kind::Saved) return nullptr;
    return &members(*e);
}

// Finds the entry by the name the object gives, then checks it against the object's dynamic type.
// A subclass that merely inherits its parent's name would otherwise be written as the parent and
// lose its own members. On failure the result is null and why, if given, holds the reason.
const SerialClasses::Entry* SerialClasses::savedEntryOf(const ISerialize& obj, std::string* why) {
    const char* name = obj.serialClassName();
    const Entry* e = find(name);
    if (!e || e->kind != Kind::Saved) {
        if (why) *why = std::string("saved class not registered: ") + name;
        return nullptr;
    }
    const std::type_info& type = typeid(obj);
    if (*e->type != type) {
        if (why)
            *why = serial_detail::typeName(type) + " answers the saved class name " + name + " of " +
                   serial_detail::typeName(*e->type) + ": it lacks its own PLAT_SERIAL_CLASS";
        return nullptr;
    }
    return e;
}

// ---- writer ----

std::string SerialWriter::serialize(ISerialize& root, std::string* error) {
    // A root that declines yields an empty string with an error, so an empty result never stands
    // for a written object.
    if (!root.shouldSerialize()) {
        if (error) *error = std::string(root.serialClassName()) + " does not write itself";
        return "";
    }
    SerialWriter w;
    w.root_ = &root;
    w.writeSaved(root);
    if (w.failed()) {
        if (error) *error = w.error();
        return "";
    }
    // The root gets the text before the return moves it out; the other way round it would be
    // handed an emptied string.
    root.setSerialStream(w.out_);
    if (error) error->clear();
    return std::move(w.out_);
}

// Gives, for example, "i-42:". The closing colon is what parseInt looks for to know that the
// number is complete.
void SerialWriter::writeInt(int64_t v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_ += 'i';
    out_.append(buf, r.ptr);
    out_ += ':';
}

// to_chars without a precision writes the shortest digits that read back to the same double,
// whatever the locale: 0.5 becomes "d0.5:". The non-finite values get fixed words that the reader
// matches itself.
void SerialWriter::writeReal(double v) {
    out_ += 'd';
    if (std::isnan(v)) {
        out_ += "nan";
    } else if (std::isinf(v)) {
        out_ += v < 0 ? "-inf" : "inf";
    } else {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    out_ += ':';
}

void SerialWriter::writeCount(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    out_ += ':';
}

// The length counts bytes and the text follows raw, so it may contain delimiters without escaping:
// "a:b" becomes "y3:a:b". No colon closes it.
void SerialWriter::writeText(std::string_view s) {
    out_ += 'y';
    writeCount(s.size());
    out_ += s;
}

void SerialWriter::writeEnum(std::string_view type, std::string_view value) {
    if (!SerialClasses::validName(type) || !SerialClasses::validName(value)) {
        fail("enumeration name not allowed: " + std::string(type) + "." + std::string(value));
        // A none value fills the place, so the surrounding structure stays well formed although
        // the write has failed.
        writeNone();
        return;
    }
    out_ += 'e';
    out_ += type;
    out_ += ':';
    out_ += value;
    out_ += ':';
}

// Returns true after writing a reference to an object already numbered; otherwise gives the key
// the next number and returns false, and the caller must write the object out. The table uses open
// addressing with linear probing. A null key must not be passed, since null marks a free slot.
bool SerialWriter::metBefore(const void* key) {
    // Keeps the table at most half full, so a probe always ends at a free slot. It starts with 512
    // slots; with 256 taken, the next key gives 2 * 257 > 512 and the table doubles to 1024.
    if (2 * (seenCount_ + 1) > seen_.size()) {
        // Despite its name, this vector is first made as the new, larger table; the swap then puts
        // it in place and leaves the old slots here to be rehashed.
        std::vector<std::pair<const void*, uint32_t>> old(seen_.empty() ? 512 : 2 * seen_.size());
        old.swap(seen_);
        for (const auto& slot : old) {
            if (!slot.first) continue;
            std::size_t i = slotOf(slot.first, seen_.size());
            while (seen_[i].first) i = (i + 1) & (seen_.size() - 1);
            seen_[i] = slot;
        }
    }
    // Must come after any growth, because the slot depends on the table's size.
    std::size_t i = slotOf(key, seen_.size());
    while (seen_[i].first) {
        if (seen_[i].first == key) {
            out_ += 'r';
            writeCount(seen_[i].second);
            return true;
        }
        i = (i + 1) & (seen_.size() - 1);
    }
    // Numbers follow the order of first meeting: the root is 0, the first object met inside it 1,
    // and a later mention of that one is written "r1:".
    seen_[i] = {key, next_++};
    ++seenCount_;
    return false;
}

// Compares type_info addresses only, which is cheap. A miss is harmless, since savedEntry then
// goes through the registry.
const SerialClasses::Entry* SerialWriter::knownType(const std::type_info& type) const {
    for (const auto& [t, e] : types_)
        if (t == &type) return e;
    return nullptr;
}

const SerialClasses::Entry* SerialWriter::savedEntry(const ISerialize& obj) {
    const std::type_info& type = typeid(obj);
    if (const auto* e = knownType(type)) return e;
    std::string why;
    const auto* e = SerialClasses::savedEntryOf(obj, &why);
    if (!e) fail(why);
    else types_.emplace_back(&type, e);
    return e;
}

// Each true result must be paired with leave(). On refusal the none value has already been
// written, so the caller just returns.
bool SerialWriter::enter() {
    if (depth_ >= kMaxDepth) {
        fail("object graph nested deeper than " + std::to_string(kMaxDepth));
        writeNone();
        return false;
    }
    ++depth_;
    return true;
}

void SerialWriter::writeSaved(ISerialize& obj) {
    // The cast to void yields the address of the complete object, so one object reached through
    // different base classes still has a single key.
    if (metBefore(dynamic_cast<const void*>(&obj))) return;
    if (!enter()) return;
    // Without an entry the record is closed empty; savedEntry has noted the failure and serialize
    // then drops the text.
    const auto* entry = savedEntry(obj);
    out_ += 'c';
    out_ += obj.serialClassName();
    out_ += ":[";
    if (entry) {
        // hxSerialize may write further saved objects, which come back through here. Restoring the
        // outer pair lets the outer object go on writing its own members afterwards.
        const ISerialize* outer = current_;
        const SerialMembers* outerMembers = currentMembers_;
        current_ = &obj;
        currentMembers_ = &SerialClasses::members(*entry);
        obj.hxSerialize(*this);
        current_ = outer;
        currentMembers_ = outerMembers;
    }
    out_ += ']';
    leave();
}

// For the object being written the member list is at hand; for another one it is looked up by that
// object's own class.
void SerialWriter::baseHxSerialize(ISerialize& obj) {
    const SerialMembers* members = currentMembers_;
    if (&obj != current_) {
        const auto* entry = savedEntry(obj);
        if (!entry) return;
        members = &SerialClasses::members(*entry);
    }
    if (!obj.shouldSerialize()) return;
    // Values carry no names in a record, so the order of the member list is part of the format:
    // swapping two members changes the meaning of existing text.
    for (const auto& m : *members) m.write(*this, &obj);
}

// ---- reader: parsing and checking ----

SerialReader::SerialReader(std::string_view text) : text_(text) {}

std::shared_ptr<ISerialize> SerialReader::unserialize(std::string_view text, std::string* error) {
    SerialReader r(text);
    auto obj = r.readObject();
    if (error) *error = r.error();
    return obj;
}

// Keeps the first error only, since that is closest to the cause, and returns false so that
// callers can return the call itself.
bool SerialReader::failAt(const std::string& why) {
    if (error_.empty()) error_ = why + " at byte " + std::to_string(pos_);
    return false;
}

// Accepts digits with an optional minus and requires the colon right after them. Overflow counts
// as an error, and pos_ moves past the colon only on success.
bool SerialReader::parseInt(int64_t& v) {
    const char* b = text_.data() + pos_;
    const char* e = text_.data() + text_.size();
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr == e || *r.ptr != ':') return failAt("bad integer");
    pos_ = static_cast<std::size_t>(r.ptr - text_.data()) + 1;
    return true;
}

std::size_t SerialReader::findNear(char c, std::size_t within) const {
    // Bounded, so that a text full of unterminated names costs linear time.
    const std::size_t stop = std::min(text_.size(), pos_ + within);
    for (std::size_t p = pos_; p < stop; ++p)
        if (text_[p] == c) return p;
    return std::string_view::npos;
}

bool SerialReader::parseName(std::string_view& name, char end) {
    const std::size_t start = pos_;
    // 129 bytes cover the longest allowed name, 128, plus its end character.
    const std::size_t stop = findNear(end, 129);
    if (stop == std::string_view::npos) return failAt("bad name");
    name = text_.substr(start, stop - start);
    if (!SerialClasses::validName(name)) return failAt("bad name");
    pos_ = stop + 1;
    return true;
}

// Records are positional, so their count is all there is to check here. For a class of five
// members with the last two appended, 5 and 3 values pass and 4 fail.
bool SerialReader::checkRecord(const Node& n) {
    const auto* members = SerialClasses::savedMembers(n.s1);
    if (!members) return failAt("unknown saved class '" + std::string(n.s1) + "'");
    // A record of the class's first form ends just before its appended members; any other count is refused.
    if (members->size() != n.count && members->requiredCount() != n.count)
        return failAt("record " + std::string(n.s1) + " holds " + std::to_string(n.count) + " values, its class " +
                      std::to_string(members->size()));
    return true;
}

// Plain objects name their fields, so a subset in whatever order is fine, but unknown or repeated
// names are refused. Reads names_, which therefore has to be filled for this node first. The
// pairwise comparison stays small, because a record with more fields than its class knows fails
// early.
bool SerialReader::checkPlain(const Node& n) {
    const auto* known = SerialClasses::plainMembers(n.s1);
    if (!known) return failAt("unknown plain class '" + std::string(n.s1) + "'");
    for (uint32_t k = 0; k < n.count; ++k) {
        const std::string_view f = names_[n.first + k];
        if (!known->find(f))
            return failAt("unknown field " + std::string(n.s1) + "." + std::string(f));
        for (uint32_t j = 0; j < k; ++j)
            if (names_[n.first + j] == f) return failAt("field given twice " + std::string(n.s1) + "." + std::string(f));
    }
    return true;
}

// Parses one value and sets id to its node. Nodes are stored once complete, so children come
// before their parent: in a list holding 1 and a list of 2 and 3, the nodes are 1, 2, 3, the inner
// list, then the outer list as node 4. On failure id is left untouched.
bool SerialReader::parseValue(int depth, uint32_t& id) {
    if (pos_ >= text_.size()) return failAt("text ends where a value was expected");
    const char tag = text_[pos_++];
    Node n;
    switch (tag) {
    case 'n': n.kind = Kind::None; break;
    case 't':
    case 'f':
        n.kind = Kind::Bool;
        n.i = tag == 't';
        break;
    case 'i':
        n.kind = Kind::Int;
        if (!parseInt(n.i)) return false;
        break;
    case 'r':
        n.kind = Kind::Ref;
        if (!parseInt(n.i)) return false;
        // Only containers already opened can be named. One that is still open counts as well,
        // which is how a child refers back to its parent.
        if (n.i < 0 || n.i >= static_cast<int64_t>(cacheCount_)) return failAt("reference out of range");
        n.index = static_cast<uint32_t>(n.i);
        break;
    case 'd': {
        n.kind = Kind::Real;
        const std::size_t stop = findNear(':', 41);
        if (stop == std::string_view::npos || stop == pos_) return failAt("bad real");
        const std::string_view s = text_.substr(pos_, stop - pos_);
        if (s == "nan") n.d = std::numeric_limits<double>::quiet_NaN();
        else if (s == "inf") n.d = std::numeric_limits<double>::infinity();
        else if (s == "-inf") n.d = -std::numeric_limits<double>::infinity();
        else {
            auto r = std::from_chars(s.data(), s.data() + s.size(), n.d);
            // The number must fill the whole span. The finite test turns away other spellings of
            // infinity and nan that from_chars would take.
            if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(n.d)) return failAt("bad real");
        }
        pos_ = stop + 1;
        break;
    }
    case 'y': {
        n.kind = Kind::Text;
        int64_t len = 0;
        if (!parseInt(len)) return false;
        // Compares with the bytes that remain instead of adding to pos_, so a huge length cannot
        // overflow the sum.
        if (len < 0 || static_cast<uint64_t>(len) > text_.size() - pos_) return failAt("text longer than the input");
        n.s1 = text_.substr(pos_, static_cast<std::size_t>(len));
        pos_ += static_cast<std::size_t>(len);
        break;
    }
    case 'e':
        n.kind = Kind::Enum;
        if (!parseName(n.s1, ':') || !parseName(n.s2, ':')) return false;
        break;
    case 'l':
    case 'c':
    case 'o': {
        if (depth >= kMaxDepth) return failAt("nested too deep");
        n.kind = tag == 'l' ? Kind::List : tag == 'c' ? Kind::Record : Kind::Plain;
        // The number is taken before the children are parsed, matching the writer, which numbers
        // an object before its contents. Taking it afterwards would shift the references.
        n.index = cacheCount_++;
        char close = 'h';
        if (tag != 'l') {
            if (!parseName(n.s1, ':')) return false;
            const char open = tag == 'c' ? '[' : '{';
            if (pos_ >= text_.size() || text_[pos_] != open) return failAt("bad record");
            ++pos_;
            close = tag == 'c' ? ']' : '}';
        }
        // scratch_ is one stack shared by the nesting levels. Entries above the mark belong to
        // this container, and an inner one cuts the stack back to its own mark before returning.
        // So each container's children can be copied to children_ as one unbroken run.
        const std::size_t mark = scratch_.size();
        const std::size_t markNames = scratchNames_.size();
        while (true) {
            if (pos_ >= text_.size()) return failAt("text ends inside a list or record");
            if (text_[pos_] == close) {
                ++pos_;
                break;
            }
            if (tag == 'o') {
                std::string_view field;
                if (!parseName(field, '=')) return false;
                scratchNames_.push_back(field);
            }
            uint32_t c = 0;
            if (!parseValue(depth + 1, c)) return false;
            scratch_.push_back(c);
        }
        n.first = static_cast<uint32_t>(children_.size());
        n.count = static_cast<uint32_t>(scratch_.size() - mark);
        children_.insert(children_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end());
        scratch_.resize(mark);
        if (tag == 'o') {
            // names_ runs parallel to children_ for plain objects; other kinds leave gaps.
            names_.resize(n.first);
            names_.insert(names_.end(), scratchNames_.begin() + static_cast<std::ptrdiff_t>(markNames),
                          scratchNames_.end());
            scratchNames_.resize(markNames);
            if (!checkPlain(n)) return false;
        } else if (tag == 'c') {
            if (!checkRecord(n)) return false;
        }
        break;
    }
    // Steps back so that the reported byte is that of the unknown tag.
    default: --pos_; return failAt("unknown value tag");
    }
    id = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(n);
    return true;
}

bool SerialReader::parse() {
    // Parsing happens once; later calls repeat its outcome through error_.
    if (parsed_) return error_.empty();
    parsed_ = true;
    if (text_.size() > kMaxText) return failAt("text too long");
    if (text_.empty() || text_[0] != 'c') return failAt("text does not begin with a record");
    if (!parseValue(0, root_)) return false;
    if (pos_ != text_.size()) return failAt("garbage after the record");
    // One slot per container, sized only now that the count is final; the rebuilding pass fills
    // them by index.
    cache_.assign(cacheCount_, Slot{});
    return true;
}

// ---- reader: rebuilding ----

std::shared_ptr<ISerialize> SerialReader::readObject() {
    // No object is made until the whole text has parsed and passed its checks.
    if (!parse()) return nullptr;
    auto obj = savedAt(root_);
    // Objects that hold one another through shared pointers in a ring would never be freed, so
    // such a graph is refused even if each part was read well.
    if (structural_ && ownsInACycle()) {
        structural_ = false;
        if (error_.empty()) error_ = "objects own one another in a cycle";
    }
    if (!structural_) {
        // Dropping obj alone would not do: links among the half-built objects could keep them
        // alive.
        takeApart();
        return nullptr;
    }
    return obj;
}

// Records an ownership link from the object now being filled, the top of owners_, to target. Both
// ends have to be complete-object addresses, or ownsInACycle would take one object for two.
void SerialReader::noteStrong(const void* target) {
    if (!owners_.empty()) strong_.emplace_back(owners_.back(), target);
}

bool SerialReader::ownsInACycle() const {
    if (strong_.empty()) return false;
    // Addresses become dense numbers from 0, so that the search can use plain arrays.
    std::unordered_map<const void*, uint32_t> ids;
    auto idOf = [&](const void* p) { return ids.emplace(p, static_cast<uint32_t>(ids.size())).first->second; };
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    edges.reserve(strong_.size());
    for (const auto& [from, to] : strong_) {
        const uint32_t a = idOf(from);
        edges.emplace_back(a, idOf(to));
    }
    const uint32_t n = static_cast<uint32_t>(ids.size());
    std::vector<uint32_t> start(n + 1, 0), next(edges.size());
    // Packs the links by source. For 0 to 1, 0 to 2 and 1 to 2, the counts turn into start = 0, 2,
    // 3, 3 and next = 1, 2, 2; the links of node v run from start[v] up to start[v + 1].
    for (const auto& e : edges) ++start[e.first + 1];
    for (uint32_t i = 0; i < n; ++i) start[i + 1] += start[i];
    // A second copy of the starts moves forward during filling, because the search still needs the
    // originals.
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (const auto& e : edges) next[fill[e.first]++] = e.second;
    // Iterative depth-first search: a link to a node still open closes a cycle.
    std::vector<uint8_t> state(n, 0);   // 0 new, 1 open, 2 done
    std::vector<std::pair<uint32_t, uint32_t>> stack;
    for (uint32_t root = 0; root < n; ++root) {
        if (state[root]) continue;
        stack.emplace_back(root, start[root]);
        state[root] = 1;
        while (!stack.empty()) {
            auto& [v, k] = stack.back();
            if (k == start[v + 1]) {
                state[v] = 2;
                stack.pop_back();
                continue;
            }
            // k is a reference into the stack, so the increment saves where to resume this node.
            // The emplace_back below may invalidate v and k, so neither may be used after it. An
            // object that owns itself is caught here too, as its own state is open.
            const uint32_t w = next[k++];
            if (state[w] == 1) return true;
            if (state[w] == 0) {
                state[w] = 1;
                stack.emplace_back(w, start[w]);
            }
        }
    }
    return false;
}

void SerialReader::takeApart() {
    // Empties every rebuilt object's fields, so that links between them no longer keep them alive.
    for (auto& slot : cache_) {
        // A slot stays empty when rebuilding never reached its container.
        if (!slot.obj) continue;
        if (slot.type == &typeid(ISerialize)) {
            // The slot holds an untyped pointer, and its type says which base it was stored as.
            // Casting to another one could give a wrong address.
            auto* obj = static_cast<ISerialize*>(slot.obj.get());
            if (const auto* e = SerialClasses::savedEntryOf(*obj))
                for (const auto& m : SerialClasses::members(*e)) m.clear(obj);
        } else if (slot.type == &typeid(ISerialFields)) {
            auto* obj = static_cast<ISerialFields*>(slot.obj.get());
            if (const auto* e = SerialClasses::plainEntryOf(*obj))
                for (const auto& f : SerialClasses::members(*e)) f.clear(obj);
        } else if (slot.clearList) {
            // Element types are unknown here, so a list's slot brings its own clearing function.
            slot.clearList(slot.obj.get());
        }
    }
    // Until this point the cache holds each rebuilt object, so clearing one object's fields cannot
    // destroy another that the loop has yet to visit.
    cache_.clear();
}

std::shared_ptr<ISerialize> SerialReader::savedAt(uint32_t id) {
    const Node& n = nodes_[id];
    if (n.kind == Kind::Ref) {
        const Slot& s = cache_[n.index];
        // A reference to a plain object or a list gives null here instead of a pointer of the
        // wrong type.
        if (s.type != &typeid(ISerialize)) return nullptr;
        return std::static_pointer_cast<ISerialize>(s.obj);
    }
    if (n.kind != Kind::Record) return nullptr;
    const auto* entry = SerialClasses::find(n.s1);   // checked while parsing
    auto obj = entry->makeSaved();
    // Cached before its members are read, so a reference from inside the record back to it finds
    // this same object, still partly filled.
    cache_[n.index] = Slot{obj, &typeid(ISerialize)};
    recordStack_.push_back(Open{id, obj.get(), &SerialClasses::members(*entry)});
    // Kept apart from recordStack_ because plain objects own things too, but have no record to
    // bind.
    owners_.push_back(dynamic_cast<const void*>(obj.get()));
    obj->hxUnserialize(*this);
    owners_.pop_back();
    recordStack_.pop_back();
    return obj;
}

void SerialReader::baseHxUnserialize(ISerialize& obj) {
    // The member list is that of the record being rebuilt: it binds no other object.
    if (recordStack_.empty() || recordStack_.back().obj != &obj) return;
    // A copy, not a reference: reading members can push nested records and move the stack's
    // storage.
    const Open open = recordStack_.back();
    const Node& n = nodes_[open.node];
    // A record in the older form holds fewer values than the class has members; the rest keep what
    // the constructor gave them.
    const std::size_t k = std::min<std::size_t>(open.members->size(), n.count);
    for (std::size_t i = 0; i < k; ++i) (*open.members)[i].read(*this, child(n, static_cast<uint32_t>(i)), &obj);
    // Runs once this object's listed members are read. In a graph with back references, objects
    // further out may still be incomplete at this moment.
    obj.PostUnserializeInit();
}

std::shared_ptr<ISerialFields> SerialReader::plainAt(uint32_t id) {
    const Node& n = nodes_[id];
    if (n.kind == Kind::Ref) {
        const Slot& s = cache_[n.index];
        if (s.type != &typeid(ISerialFields)) return nullptr;
        return std::static_pointer_cast<ISerialFields>(s.obj);
    }
    if (n.kind != Kind::Plain) return nullptr;
    const auto* entry = SerialClasses::find(n.s1);
    if (!entry || entry->kind != SerialClasses::Kind::Plain) return nullptr;
    auto obj = entry->makePlain();
    // As with saved objects, the slot is filled before the fields are read, so that inner
    // references to this object resolve.
    cache_[n.index] = Slot{obj, &typeid(ISerialFields)};
    owners_.push_back(dynamic_cast<const void*>(obj.get()));
    readFields(n, SerialClasses::members(*entry), obj.get());
    owners_.pop_back();
    return obj;
}

// Matches by name, so the order in the text does not matter, and fields it leaves out keep their
// constructed values.
void SerialReader::readFields(const Node& n, const SerialMembers& fields, void* base) {
    for (uint32_t k = 0; k < n.count; ++k) {
        if (const SerializedMember* f = fields.find(names_[n.first + k])) f->read(*this, child(n, k), base);
    }
}

} // namespace plat
