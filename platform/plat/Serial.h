#pragma once
// The general value serializer: writes saved objects to text as records of
// their registered members and reads them back, keeping shared objects shared
// and cycles closed. It knows nothing of the game; the game registers its
// classes and enumerations.
//
// Encoding (one for every store; deterministic):
//   n                 none
//   t / f             true / false
//   i<int>:           integer, decimal          i-12:
//   d<real>:          real, shortest round-trip d0.25:  dnan:  dinf:  d-inf:
//   y<len>:<bytes>    text of len bytes         y5:hello
//   l<values>h        list                      li1:i2:h
//   e<Enum>:<Value>:  enumeration value         eDirection:NE:
//   o<Class>:{<name>=<value>...}   plain object with named fields
//   c<Class>:[<values>]            saved record, member values by position
//   r<k>:             the k-th list, plain object or record begun in this text
// Every l, o and c takes the next cache index (from 0) when it begins, so a
// member leading back to an object still being written becomes a reference.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {

/// Selects the restore constructor: every field at its empty value (0, NaN, false, none), nothing run.
struct RestoreTag {
    explicit constexpr RestoreTag() = default;
};
inline constexpr RestoreTag kRestore{};

class SerialWriter;
class SerialReader;

/// One stored member of a class: its name and how to reach it from an object of that class. The list a
/// class makes is kept once for the class and bound to each object by its address, so writing an object
/// makes no list.
class SerializedMember {
public:
    const std::string& memberName() const { return name_; }

private:
    friend class SerialMembers;
    friend class SerialWriter;
    friend class SerialReader;
    using Untyped = void (*)();

    /// `base` is the object's ISerialize (or ISerialFields) part, or the plain value itself.
    void write(SerialWriter& w, const void* base) const { write_(w, static_cast<const char*>(base) + offset_, *this); }
    /// Stores the value of node `node` into the member; false (member untouched) when it is none or cannot
    /// be read as the member's type.
    bool read(SerialReader& r, uint32_t node, void* base) const {
        return read_(r, node, static_cast<char*>(base) + offset_, *this);
    }
    /// Puts a field member back to its empty value (a property is left alone).
    void clear(void* base) const {
        if (clear_) clear_(static_cast<char*>(base) + offset_);
    }

    std::string name_;
    std::ptrdiff_t offset_ = 0;   // of the field, or of the object a property is read through
    void (*write_)(SerialWriter&, const void*, const SerializedMember&) = nullptr;
    bool (*read_)(SerialReader&, uint32_t, void*, const SerializedMember&) = nullptr;
    void (*clear_)(void*) = nullptr;
    Untyped get_ = nullptr;   // a property's getter and setter, cast back by write_ and read_
    Untyped set_ = nullptr;
};

/// An ordered member list. Each entry names a member and binds it in the same call, so writing and
/// reading go through one list and their order cannot drift apart. The class registry makes the list of
/// a class once, from one object of it: every member must lie inside that object.
class SerialMembers {
public:
    /// A list for the object whose ISerialize (or ISerialFields) part, or plain value, is at `base`, and
    /// whose whole storage is the `size` bytes at `start`.
    SerialMembers(const void* base, const void* start, std::size_t size)
        : base_(static_cast<const char*>(base)), start_(static_cast<const char*>(start)), size_(size) {}

    /// A member stored straight into `field`.
    template <class T>
    SerialMembers& add(std::string name, T& field);
    /// A member read through `get` and stored through `set` (whose other effects run too), both given
    /// `self`, the object this list is made for. They take no captures: the list outlives the object.
    template <class T, class C>
    SerialMembers& addProperty(std::string name, C& self, std::type_identity_t<T (*)(const C&)> get,
                               std::type_identity_t<void (*)(C&, T)> set);

    /// Marks the members added from here on as appended after the class's first stored form: a record
    /// that ends just before them still reads, and they keep the values a restored object has.
    SerialMembers& optionalFromHere();
    std::size_t size() const { return list_.size(); }
    /// The members a record must hold at least: all of them, or those before the optional ones.
    std::size_t requiredCount() const { return firstOptional_.value_or(list_.size()); }
    bool empty() const { return list_.empty(); }
    const SerializedMember& operator[](std::size_t i) const { return list_[i]; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    const SerializedMember* find(std::string_view name) const;
    /// Ends the making of the list; a later add throws std::logic_error.
    void seal() { base_ = nullptr; }

private:
    std::ptrdiff_t offsetOf(const std::string& name, const void* at, std::size_t n) const;

    std::vector<SerializedMember> list_;
    std::optional<std::size_t> firstOptional_;
    const char* base_ = nullptr;
    const char* start_ = nullptr;
    std::size_t size_ = 0;
};

/// Declares the name a saved or plain class is stored under, once, in a public section of the class:
/// serialClassName() answers it and SerialClasses::addSaved<Class>() (or addPlain) registers the class
/// under it, so the two cannot differ. A subclass without its own declaration is refused by the writer.
#define PLAT_SERIAL_CLASS(Class)                                                   \
    static constexpr const char* registeredClassName() { return #Class; }          \
    static constexpr Class* serialClassTag() { return nullptr; }                   \
    const char* serialClassName() const override { return registeredClassName(); } \
    static_assert(true)

/// A saved object: written as a record of its members by position, rebuilt from its class name.
class ISerialize {
public:
    ISerialize() = default;
    ISerialize(const ISerialize&) = default;
    ISerialize& operator=(const ISerialize&) = default;
    virtual ~ISerialize() = default;

    /// The registered name of the concrete class (declared with PLAT_SERIAL_CLASS).
    virtual const char* serialClassName() const = 0;
    /// Appends the stored members: an override calls its base's first, then adds its own. It runs once
    /// per class, on a restored object, to name and bind the members: it must rely on no field being set
    /// and change nothing. State copied into stored members before a write belongs in hxSerialize.
    virtual void registerSerialMembers(SerialMembers& members) = 0;
    virtual bool shouldSerialize() const { return true; }
    /// Writes the members (SerialWriter::baseHxSerialize); an override may first bring stored members up
    /// to date, then calls its base's.
    virtual void hxSerialize(SerialWriter& writer);
    /// Reads the members (SerialReader::baseHxUnserialize); an override calls its base's and adds nothing.
    virtual void hxUnserialize(SerialReader& reader);
    /// Rebuilds what is not stored, once every member has been read; an override calls its base's first.
    virtual void PostUnserializeInit() {}

    /// The member list of the object's class. Throws std::logic_error when the class is not registered
    /// under the name it answers.
    const SerialMembers& serialMembers() const;
    /// For the outermost object of a text: the text its writer produced.
    const std::string& serialStream() const { return serialStream_; }
    void setSerialStream(std::string s) { serialStream_ = std::move(s); }

private:
    std::string serialStream_;
};

/// A plain object (not a saved class): written with its fields by name. Held through shared_ptr it may
/// be polymorphic (the concrete class is rebuilt by name); held by value it is copied. Its name is
/// declared with PLAT_SERIAL_CLASS, and registerSerialFields follows the rules of registerSerialMembers.
class ISerialFields {
public:
    virtual ~ISerialFields() = default;
    virtual const char* serialClassName() const = 0;
    virtual void registerSerialFields(SerialMembers& fields) = 0;
};

/// Enumerations are written by name. An enumeration E takes part by offering, found by
/// argument-dependent lookup:
///   const char* serialEnumTypeName(E);  const char* serialEnumValueName(E);   ("" when unnamed)
///   bool serialEnumFromName(std::string_view, E&);
/// A plain value type T that does not derive ISerialFields may offer instead:
///   const char* serialPlainName(const T*);  void registerSerialFields(T&, SerialMembers&);

namespace serial_detail {
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsWeak : std::false_type {};
template <class T> struct IsWeak<std::weak_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e, std::string_view s) {
    { serialEnumTypeName(e) } -> std::convertible_to<const char*>;
    { serialEnumValueName(e) } -> std::convertible_to<const char*>;
    { serialEnumFromName(s, e) } -> std::convertible_to<bool>;
};
template <class T>
concept PlainByAdl = !std::is_base_of_v<ISerialFields, T> && requires(T& t, SerialMembers& m) {
    { serialPlainName(static_cast<const T*>(nullptr)) } -> std::convertible_to<const char*>;
    registerSerialFields(t, m);
};
template <class T>
concept PlainValue = std::is_base_of_v<ISerialFields, T> || PlainByAdl<T>;

/// The value a field has in a restored object and a list element that could not be read.
template <class T>
T emptyValue() {
    if constexpr (std::is_floating_point_v<T>) return std::numeric_limits<T>::quiet_NaN();
    else if constexpr (std::is_constructible_v<T, RestoreTag>) return T(kRestore);
    else return T{};
}

template <class T>
const char* plainName(const T& v) {
    if constexpr (std::is_base_of_v<ISerialFields, T>) return v.serialClassName();
    else return serialPlainName(static_cast<const T*>(nullptr));
}
/// The address member offsets of a plain object count from.
template <class T>
const void* plainBase(const T& v) {
    if constexpr (std::is_base_of_v<ISerialFields, T>) return static_cast<const ISerialFields*>(&v);
    else return &v;
}
template <class T>
void plainFields(T& v, SerialMembers& m) {
    if constexpr (std::is_base_of_v<ISerialFields, T>) v.registerSerialFields(m);
    else registerSerialFields(v, m);
}
/// The readable name of a C++ type, for errors.
std::string typeName(const std::type_info& type);
} // namespace serial_detail

/// Class registry: class name -> how to rebuild an object of it and its member list, made once from a
/// restored object. Names are [A-Za-z0-9_.]+.
class SerialClasses {
public:
    enum class Kind { Saved, Plain, PlainValue };
    struct Entry {
        Kind kind = Kind::Saved;
        const std::type_info* type = nullptr;
        std::shared_ptr<ISerialize> (*makeSaved)() = nullptr;
        std::shared_ptr<ISerialFields> (*makePlain)() = nullptr;
        SerialMembers (*makeMembers)() = nullptr;
        mutable std::optional<SerialMembers> members;   // made on first use
    };

    /// A saved class T (derived from ISerialize, constructible from RestoreTag, its name declared with
    /// PLAT_SERIAL_CLASS). Registering the same class again is harmless; another class under a taken
    /// name throws std::logic_error.
    template <class T>
    static void addSaved() {
        static_assert(std::is_base_of_v<ISerialize, T> && std::is_constructible_v<T, RestoreTag>);
        static_assert(std::is_same_v<decltype(T::serialClassTag()), T*>,
                      "a saved class declares its own name with PLAT_SERIAL_CLASS");
        Entry e;
        e.kind = Kind::Saved;
        e.type = &typeid(T);
        e.makeSaved = [] { return std::static_pointer_cast<ISerialize>(std::make_shared<T>(kRestore)); };
        e.makeMembers = [] {
            auto probe = std::make_shared<T>(kRestore);
            ISerialize& obj = *probe;
            SerialMembers m(&obj, probe.get(), sizeof(T));
            obj.registerSerialMembers(m);
            m.seal();
            return m;
        };
        add(T::registeredClassName(), std::move(e));
    }
    /// A plain class: derived from ISerialFields (name declared with PLAT_SERIAL_CLASS), held through
    /// shared_ptr (polymorphic) or by value; or a value type named by serialPlainName.
    template <class T>
    static void addPlain() {
        Entry e;
        e.type = &typeid(T);
        const char* name = nullptr;
        if constexpr (std::is_base_of_v<ISerialFields, T>) {
            static_assert(std::is_same_v<decltype(T::serialClassTag()), T*>,
                          "a plain class declares its own name with PLAT_SERIAL_CLASS");
            name = T::registeredClassName();
            e.kind = Kind::Plain;
            e.makePlain = [] {
                return std::static_pointer_cast<ISerialFields>(
                    std::make_shared<T>(serial_detail::emptyValue<T>()));
            };
        } else {
            name = serialPlainName(static_cast<const T*>(nullptr));
            e.kind = Kind::PlainValue;
        }
        e.makeMembers = [] {
            T probe = serial_detail::emptyValue<T>();
            SerialMembers m(serial_detail::plainBase(probe), &probe, sizeof(T));
            serial_detail::plainFields(probe, m);
            m.seal();
            return m;
        };
        add(name, std::move(e));
    }

    static const Entry* find(std::string_view name);
    static bool validName(std::string_view name);
    /// The member list of a registered class.
    static const SerialMembers& members(const Entry& e);
    /// The members of the saved class of that name; none when the name is no saved class.
    static const SerialMembers* savedMembers(std::string_view name);
    /// The fields of the plain class of that name; none when the name is no plain class.
    static const SerialMembers* plainMembers(std::string_view name);
    /// The entry `obj` is written under: registered as a saved class, under the name it answers, for
    /// exactly its own class. None otherwise, with the reason in `why`.
    static const Entry* savedEntryOf(const ISerialize& obj, std::string* why = nullptr);
    /// The same for a plain object of static type T.
    template <class T>
    static const Entry* plainEntryOf(const T& v, std::string* why = nullptr);

private:
    static void add(const std::string& name, Entry e);
    static std::map<std::string, Entry, std::less<>>& table();
};

/// Writes one text. Each writer has its own object cache.
class SerialWriter {
public:
    /// Deepest nesting written; a deeper object graph makes the write fail (the reader refuses it too).
    static constexpr int kMaxDepth = 200;

    /// The whole text of `root`; "" when root does not write itself or the write failed (error()).
    static std::string serialize(ISerialize& root, std::string* error = nullptr);

    template <class T>
    void write(const T& v);

    void writeNone() { out_ += 'n'; }
    void writeBool(bool b) { out_ += b ? 't' : 'f'; }
    void writeInt(int64_t v);
    void writeReal(double v);
    void writeText(std::string_view s);
    void writeEnum(std::string_view type, std::string_view value);
    /// Writes a saved object in full, or as a reference when this text met it before.
    void writeSaved(ISerialize& obj);
    /// The writing steps of a saved object's members (every hxSerialize ends here).
    void baseHxSerialize(ISerialize& obj);

    const std::string& text() const { return out_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
    }

private:
    /// True when `key` was met before (a reference has been written); else takes the next cache index.
    bool metBefore(const void* key);
    bool enter();
    void leave() { --depth_; }
    template <class T>
    void writePlain(const T& v);
    void writeCount(uint64_t v);
    /// The registry entry of a saved object (savedEntryOf), remembered by type for this text.
    const SerialClasses::Entry* savedEntry(const ISerialize& obj);
    /// The same for a plain object.
    template <class T>
    const SerialClasses::Entry* plainEntry(const T& v);
    const SerialClasses::Entry* knownType(const std::type_info& type) const;

    std::string out_;
    // The objects met so far and their cache indices: open addressing on the address, a power-of-two
    // table kept under half full.
    std::vector<std::pair<const void*, uint32_t>> seen_;
    std::size_t seenCount_ = 0;
    std::vector<std::pair<const std::type_info*, const SerialClasses::Entry*>> types_;
    uint32_t next_ = 0;
    int depth_ = 0;
    ISerialize* root_ = nullptr;
    const ISerialize* current_ = nullptr;            // the saved object being written
    const SerialMembers* currentMembers_ = nullptr;   // and its class's members
    std::string error_;
};

/// Reads one text. The text is parsed and checked whole first (syntax, known classes, member counts,
/// field names, references, nesting), so a text that fails builds no object at all; then objects are
/// rebuilt in text order. A value that is none or does not fit its member leaves the member untouched.
/// Objects must not own one another in a cycle (back links are weak_ptr): a text whose shared_ptr
/// members would form one is refused, and what was rebuilt is taken apart so that nothing leaks.
class SerialReader {
public:
    static constexpr int kMaxDepth = SerialWriter::kMaxDepth;
    static constexpr std::size_t kMaxText = 64u << 20;

    explicit SerialReader(std::string_view text);
    /// The object of the text's outermost record, or none when the text cannot be read.
    static std::shared_ptr<ISerialize> unserialize(std::string_view text, std::string* error = nullptr);

    std::shared_ptr<ISerialize> readObject();
    const std::string& error() const { return error_; }

    /// The reading steps of a saved object's members (every hxUnserialize ends here).
    void baseHxUnserialize(ISerialize& obj);

    // ---- used by SerializedMember and the value templates ----
    enum class Kind : uint8_t { None, Int, Real, Bool, Text, List, Enum, Plain, Record, Ref };
    struct Node {
        Kind kind = Kind::None;
        uint32_t index = 0;   // List/Plain/Record: its cache index; Ref: the index it refers to
        uint32_t first = 0;   // children (and, for Plain, field names) in children_/names_
        uint32_t count = 0;
        int64_t i = 0;
        double d = 0;
        std::string_view s1, s2;   // Text bytes; Enum type and value; Plain/Record class
    };
    const Node& node(uint32_t id) const { return nodes_[id]; }
    uint32_t child(const Node& n, uint32_t k) const { return children_[n.first + k]; }

    template <class T>
    bool read(uint32_t id, T& out);

private:
    struct Slot {
        std::shared_ptr<void> obj;
        const std::type_info* type = nullptr;   // typeid(ISerialize), typeid(ISerialFields) or the list's
        void (*clearList)(void*) = nullptr;
    };
    /// Strong (shared_ptr) links made while rebuilding, from the object being filled to the target.
    void noteStrong(const void* target);
    bool ownsInACycle() const;
    void takeApart();
    bool parse();
    bool parseValue(int depth, uint32_t& id);
    bool parseName(std::string_view& name, char end);
    std::size_t findNear(char c, std::size_t within) const;
    bool parseInt(int64_t& v);
    bool failAt(const std::string& why);
    bool checkRecord(const Node& n);
    bool checkPlain(const Node& n);

    std::shared_ptr<ISerialize> savedAt(uint32_t id);
    std::shared_ptr<ISerialFields> plainAt(uint32_t id);
    template <class V>
    std::shared_ptr<V> sharedListAt(uint32_t id);
    template <class T>
    bool readPlainValue(const Node& n, T& out);
    void readFields(const Node& n, const SerialMembers& fields, void* base);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Node> nodes_;
    std::vector<uint32_t> children_;
    std::vector<std::string_view> names_;
    std::vector<uint32_t> scratch_;
    std::vector<std::string_view> scratchNames_;
    uint32_t cacheCount_ = 0;
    std::vector<Slot> cache_;
    struct Open {
        uint32_t node;
        const ISerialize* obj;
        const SerialMembers* members;
    };
    std::vector<Open> recordStack_;   // the records being read, innermost last
    std::vector<const void*> owners_;
    std::vector<std::pair<const void*, const void*>> strong_;
    bool nextIsWeak_ = false;
    uint32_t root_ = 0;
    bool parsed_ = false;
    bool structural_ = true;
    std::string error_;
};

// ---------------------------------------------------------------------------------------------------
// Templates

template <class T>
SerialMembers& SerialMembers::add(std::string name, T& field) {
    SerializedMember m;
    m.offset_ = offsetOf(name, &field, sizeof(T));
    m.name_ = std::move(name);
    m.write_ = [](SerialWriter& w, const void* f, const SerializedMember&) { w.write(*static_cast<const T*>(f)); };
    m.read_ = [](SerialReader& r, uint32_t id, void* f, const SerializedMember&) {
        return r.read(id, *static_cast<T*>(f));
    };
    m.clear_ = [](void* f) { *static_cast<T*>(f) = serial_detail::emptyValue<T>(); };
    list_.push_back(std::move(m));
    return *this;
}

template <class T, class C>
SerialMembers& SerialMembers::addProperty(std::string name, C& self, std::type_identity_t<T (*)(const C&)> get,
                                          std::type_identity_t<void (*)(C&, T)> set) {
    using Get = T (*)(const C&);
    using Set = void (*)(C&, T);
    SerializedMember m;
    m.offset_ = offsetOf(name, &self, sizeof(C));
    m.name_ = std::move(name);
    m.get_ = reinterpret_cast<SerializedMember::Untyped>(get);
    m.set_ = reinterpret_cast<SerializedMember::Untyped>(set);
    m.write_ = [](SerialWriter& w, const void* obj, const SerializedMember& me) {
        w.write(reinterpret_cast<Get>(me.get_)(*static_cast<const C*>(obj)));
    };
    m.read_ = [](SerialReader& r, uint32_t id, void* obj, const SerializedMember& me) {
        T v = serial_detail::emptyValue<T>();
        if (!r.read(id, v)) return false;
        reinterpret_cast<Set>(me.set_)(*static_cast<C*>(obj), std::move(v));
        return true;
    };
    list_.push_back(std::move(m));
    return *this;
}

template <class T>
const SerialClasses::Entry* SerialClasses::plainEntryOf(const T& v, std::string* why) {
    const char* name = serial_detail::plainName(v);
    const Entry* e = find(name);
    if (!e || e->kind == Kind::Saved) {
        if (why) *why = std::string("plain class not registered: ") + name;
        return nullptr;
    }
    const std::type_info& type = typeid(v);
    if (*e->type != type) {
        if (why)
            *why = serial_detail::typeName(type) + " answers the plain class name " + name + " of " +
                   serial_detail::typeName(*e->type) + ": it lacks its own PLAT_SERIAL_CLASS";
        return nullptr;
    }
    return e;
}

template <class T>
const SerialClasses::Entry* SerialWriter::plainEntry(const T& v) {
    if (const auto* e = knownType(typeid(v))) return e;
    std::string why;
    const auto* e = SerialClasses::plainEntryOf(v, &why);
    if (!e) fail(why);
    else types_.emplace_back(&typeid(v), e);
    return e;
}

template <class T>
void SerialWriter::writePlain(const T& v) {
    const auto* entry = plainEntry(v);
    out_ += 'o';
    out_ += serial_detail::plainName(v);
    out_ += ":{";
    if (entry) {
        const void* base = serial_detail::plainBase(v);
        for (const auto& f : SerialClasses::members(*entry)) {
            out_ += f.memberName();
            out_ += '=';
            f.write(*this, base);
        }
    }
    out_ += '}';
}

template <class T>
void SerialWriter::write(const T& v) {
    using namespace serial_detail;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        writeNone();
    } else if constexpr (std::is_same_v<T, bool>) {
        writeBool(v);
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned values are not stored");
        writeInt(static_cast<int64_t>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
        writeReal(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writeText(std::string_view(v));
    } else if constexpr (NamedEnum<T>) {
        const char* value = serialEnumValueName(v);
        if (value == nullptr || *value == '\0') writeNone();   // a value outside the enumeration
        else writeEnum(serialEnumTypeName(v), value);
    } else if constexpr (IsOptional<T>::value) {
        if (v) write(*v);
        else writeNone();
    } else if constexpr (IsWeak<T>::value) {
        write(v.lock());
    } else if constexpr (IsVector<T>::value) {
        // A list held by value has no identity of its own; it still takes a cache index.
        if (!enter()) return;
        ++next_;
        out_ += 'l';
        for (const auto& e : v) write(static_cast<const typename T::value_type&>(e));
        out_ += 'h';
        leave();
    } else if constexpr (IsShared<T>::value) {
        using E = typename T::element_type;
        if (!v) {
            writeNone();
        } else if constexpr (std::is_base_of_v<ISerialize, E>) {
            writeSaved(const_cast<ISerialize&>(static_cast<const ISerialize&>(*v)));
        } else if constexpr (std::is_base_of_v<ISerialFields, E>) {
            if (metBefore(dynamic_cast<const void*>(v.get()))) return;
            if (!enter()) return;
            writePlain(static_cast<const ISerialFields&>(*v));
            leave();
        } else if constexpr (IsVector<E>::value) {
            if (metBefore(v.get())) return;
            if (!enter()) return;
            out_ += 'l';
            for (const auto& e : *v) write(static_cast<const typename E::value_type&>(e));
            out_ += 'h';
            leave();
        } else {
            static_assert(sizeof(E) == 0, "shared_ptr to a type the serializer cannot store");
        }
    } else if constexpr (PlainValue<T>) {
        if (!enter()) return;
        ++next_;
        writePlain(v);
        leave();
    } else {
        static_assert(sizeof(T) == 0, "type the serializer cannot store");
    }
}

template <class V>
std::shared_ptr<V> SerialReader::sharedListAt(uint32_t id) {
    const Node& n = nodes_[id];
    if (n.kind == Kind::Ref) {
        const Slot& s = cache_[n.index];
        if (s.type != &typeid(V)) return nullptr;
        return std::static_pointer_cast<V>(s.obj);
    }
    if (n.kind != Kind::List) return nullptr;
    auto list = std::make_shared<V>();
    cache_[n.index] = Slot{list, &typeid(V), [](void* p) { static_cast<V*>(p)->clear(); }};
    list->reserve(n.count);
    owners_.push_back(list.get());
    for (uint32_t k = 0; k < n.count; ++k) {
        auto e = serial_detail::emptyValue<typename V::value_type>();
        read(child(n, k), e);
        list->push_back(std::move(e));
    }
    owners_.pop_back();
    return list;
}

template <class T>
bool SerialReader::readPlainValue(const Node& n, T& out) {
    T v = serial_detail::emptyValue<T>();
    const auto* entry = SerialClasses::plainEntryOf(v);
    if (!entry || n.s1 != serial_detail::plainName(v)) return false;
    readFields(n, SerialClasses::members(*entry), const_cast<void*>(serial_detail::plainBase(v)));
    out = std::move(v);
    return true;
}

template <class T>
bool SerialReader::read(uint32_t id, T& out) {
    using namespace serial_detail;
    const Node& n = nodes_[id];
    if (n.kind == Kind::None) return false;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (n.kind != Kind::Bool) return false;
        out = n.i != 0;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (n.kind != Kind::Int) return false;
        if (n.i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (n.i > 0 && static_cast<uint64_t>(n.i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            return false;
        out = static_cast<T>(n.i);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (n.kind == Kind::Real) out = static_cast<T>(n.d);
        else if (n.kind == Kind::Int) out = static_cast<T>(n.i);
        else return false;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (n.kind != Kind::Text) return false;
        out.assign(n.s1);
        return true;
    } else if constexpr (NamedEnum<T>) {
        if (n.kind != Kind::Enum || n.s1 != serialEnumTypeName(T{})) return false;
        T v{};
        if (!serialEnumFromName(n.s2, v)) return false;
        out = v;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        auto v = emptyValue<typename T::value_type>();
        if (!read(id, v)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsWeak<T>::value) {
        std::shared_ptr<typename T::element_type> s;
        nextIsWeak_ = true;
        const bool ok = read(id, s);
        nextIsWeak_ = false;
        if (!ok) return false;
        out = s;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (n.kind != Kind::List) return false;
        T v;
        v.reserve(n.count);
        for (uint32_t k = 0; k < n.count; ++k) {
            auto e = emptyValue<typename T::value_type>();
            read(child(n, k), e);
            v.push_back(std::move(e));
        }
        out = std::move(v);
        return true;
    } else if constexpr (IsShared<T>::value) {
        using E = typename T::element_type;
        const bool strong = !nextIsWeak_;
        nextIsWeak_ = false;
        if constexpr (std::is_base_of_v<ISerialize, E>) {
            auto p = std::dynamic_pointer_cast<E>(savedAt(id));
            if (!p) return false;
            if (strong) noteStrong(dynamic_cast<const void*>(p.get()));
            out = std::move(p);
            return true;
        } else if constexpr (std::is_base_of_v<ISerialFields, E>) {
            auto p = std::dynamic_pointer_cast<E>(plainAt(id));
            if (!p) return false;
            if (strong) noteStrong(dynamic_cast<const void*>(p.get()));
            out = std::move(p);
            return true;
        } else if constexpr (IsVector<E>::value) {
            auto p = sharedListAt<E>(id);
            if (!p) return false;
            if (strong) noteStrong(p.get());
            out = std::move(p);
            return true;
        } else {
            static_assert(sizeof(E) == 0, "shared_ptr to a type the serializer cannot store");
        }
    } else if constexpr (PlainValue<T>) {
        if (n.kind != Kind::Plain) return false;
        return readPlainValue(n, out);
    } else {
        static_assert(sizeof(T) == 0, "type the serializer cannot store");
    }
}

} // namespace plat
