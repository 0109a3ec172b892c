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
#include <functional>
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

/// One stored member: its name and a binding to the field (or property) that gives and takes its value.
class SerializedMember {
public:
    const std::string& memberName() const { return name_; }
    /// Writes the member's current value.
    void write(SerialWriter& w) const;
    /// Stores the value of node `node` into the member; false (member untouched) when it is none or
    /// cannot be read as the member's type.
    bool read(SerialReader& r, uint32_t node) const;
    /// Puts a field member back to its empty value (a property is left alone).
    void clear() const;

private:
    friend class SerialMembers;
    std::string name_;
    void* field_ = nullptr;
    void (*writeField_)(SerialWriter&, const void*) = nullptr;
    bool (*readField_)(SerialReader&, uint32_t, void*) = nullptr;
    void (*clearField_)(void*) = nullptr;
    std::function<void(SerialWriter&)> writeProperty_;
    std::function<bool(SerialReader&, uint32_t)> readProperty_;
};

/// An ordered member list. Each entry names a member and binds it in the same call, so writing and
/// reading go through one list and their order cannot drift apart.
class SerialMembers {
public:
    /// A member stored straight into `field`.
    template <class T>
    SerialMembers& add(std::string name, T& field);
    /// A member read through `get` and stored through `set` (whose other effects run too).
    template <class T>
    SerialMembers& addProperty(std::string name, std::function<T()> get, std::function<void(T)> set);

    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const SerializedMember& operator[](std::size_t i) const { return list_[i]; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    const SerializedMember* find(std::string_view name) const;

private:
    std::vector<SerializedMember> list_;
};

/// A saved object: written as a record of its members by position, rebuilt from its class name.
class ISerialize {
public:
    ISerialize() = default;
    // A copy gets no member list: the list binds the fields of the object it was made for.
    ISerialize(const ISerialize&) {}
    ISerialize& operator=(const ISerialize&) { return *this; }
    virtual ~ISerialize() = default;

    /// The registered name of the concrete class.
    virtual const char* serialClassName() const = 0;
    /// Appends the stored members: an override calls its base's first, then adds its own. On a read it
    /// runs on a restored object, so it must rely on no field being set.
    virtual void registerSerialMembers(SerialMembers& members) = 0;
    virtual bool shouldSerialize() const { return true; }
    /// Writes the members (SerialWriter::baseHxSerialize); an override calls its base's and adds nothing.
    virtual void hxSerialize(SerialWriter& writer);
    /// Reads the members (SerialReader::baseHxUnserialize); an override calls its base's and adds nothing.
    virtual void hxUnserialize(SerialReader& reader);
    /// Rebuilds what is not stored, once every member has been read; an override calls its base's first.
    virtual void PostUnserializeInit() {}

    /// Makes a new member list with registerSerialMembers and keeps it as serialMembers().
    const SerialMembers& makeSerialMembers();
    const SerialMembers& serialMembers() const { return members_; }
    /// For the outermost object of a text: the text its writer produced.
    const std::string& serialStream() const { return serialStream_; }
    void setSerialStream(std::string s) { serialStream_ = std::move(s); }

private:
    SerialMembers members_;
    std::string serialStream_;
};

/// A plain object (not a saved class): written with its fields by name. Held through shared_ptr it may
/// be polymorphic (the concrete class is rebuilt by name); held by value it is copied.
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
template <class T>
void plainFields(T& v, SerialMembers& m) {
    if constexpr (std::is_base_of_v<ISerialFields, T>) v.registerSerialFields(m);
    else registerSerialFields(v, m);
}
} // namespace serial_detail

/// Class registry: class name -> how to rebuild an object of it. Names are [A-Za-z0-9_.]+.
class SerialClasses {
public:
    enum class Kind { Saved, Plain, PlainValue };
    struct Entry {
        Kind kind = Kind::Saved;
        const std::type_info* type = nullptr;
        std::function<std::shared_ptr<ISerialize>()> makeSaved;
        std::function<std::shared_ptr<ISerialFields>()> makePlain;
        std::function<std::vector<std::string>()> fieldNames;   // plain kinds
        // Learnt once, from a restored probe object.
        mutable std::optional<std::size_t> memberCount;
        mutable std::optional<std::vector<std::string>> fields;
    };

    /// A saved class T (derived from ISerialize, constructible from RestoreTag). Registering the same
    /// class again is harmless; another class under a taken name throws std::logic_error.
    template <class T>
    static void addSaved(const std::string& name) {
        static_assert(std::is_base_of_v<ISerialize, T> && std::is_constructible_v<T, RestoreTag>);
        Entry e;
        e.kind = Kind::Saved;
        e.type = &typeid(T);
        e.makeSaved = [] { return std::static_pointer_cast<ISerialize>(std::make_shared<T>(kRestore)); };
        add(name, std::move(e));
    }
    /// A plain class T derived from ISerialFields, held through shared_ptr (polymorphic) or by value.
    template <class T>
    static void addPlain(const std::string& name) {
        Entry e;
        e.type = &typeid(T);
        if constexpr (std::is_base_of_v<ISerialFields, T>) {
            e.kind = Kind::Plain;
            e.makePlain = [] {
                return std::static_pointer_cast<ISerialFields>(
                    std::make_shared<T>(serial_detail::emptyValue<T>()));
            };
        } else {
            e.kind = Kind::PlainValue;
        }
        e.fieldNames = [] {
            T probe = serial_detail::emptyValue<T>();
            SerialMembers m;
            serial_detail::plainFields(probe, m);
            std::vector<std::string> names;
            for (const auto& f : m) names.push_back(f.memberName());
            return names;
        };
        add(name, std::move(e));
    }

    static const Entry* find(std::string_view name);
    static bool validName(std::string_view name);
    /// Members of a saved class (from a restored probe), or none when the name is no saved class.
    static std::optional<std::size_t> memberCount(std::string_view name);
    static const std::vector<std::string>* fieldNames(std::string_view name);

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
    void writePlain(T& v);

    std::string out_;
    std::unordered_map<const void*, uint32_t> seen_;
    uint32_t next_ = 0;
    int depth_ = 0;
    ISerialize* root_ = nullptr;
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
    void readFields(const Node& n, SerialMembers& fields);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Node> nodes_;
    std::vector<uint32_t> children_;
    std::vector<std::string_view> names_;
    std::vector<uint32_t> scratch_;
    std::vector<std::string_view> scratchNames_;
    uint32_t cacheCount_ = 0;
    std::vector<Slot> cache_;
    std::vector<uint32_t> recordStack_;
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
    m.name_ = std::move(name);
    m.field_ = static_cast<void*>(&field);
    m.writeField_ = [](SerialWriter& w, const void* f) { w.write(*static_cast<const T*>(f)); };
    m.readField_ = [](SerialReader& r, uint32_t id, void* f) { return r.read(id, *static_cast<T*>(f)); };
    m.clearField_ = [](void* f) { *static_cast<T*>(f) = serial_detail::emptyValue<T>(); };
    list_.push_back(std::move(m));
    return *this;
}

template <class T>
SerialMembers& SerialMembers::addProperty(std::string name, std::function<T()> get,
                                          std::function<void(T)> set) {
    SerializedMember m;
    m.name_ = std::move(name);
    m.writeProperty_ = [get](SerialWriter& w) { w.write(get()); };
    m.readProperty_ = [set](SerialReader& r, uint32_t id) {
        T v = serial_detail::emptyValue<T>();
        if (!r.read(id, v)) return false;
        set(std::move(v));
        return true;
    };
    list_.push_back(std::move(m));
    return *this;
}

template <class T>
void SerialWriter::writePlain(T& v) {
    const char* name = serial_detail::plainName(v);
    if (!SerialClasses::find(name)) fail(std::string("plain class not registered: ") + name);
    out_ += 'o';
    out_ += name;
    out_ += ":{";
    SerialMembers fields;
    serial_detail::plainFields(v, fields);
    for (const auto& f : fields) {
        if (!SerialClasses::validName(f.memberName())) fail("bad field name: " + f.memberName());
        out_ += f.memberName();
        out_ += '=';
        f.write(*this);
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
            writePlain(const_cast<ISerialFields&>(static_cast<const ISerialFields&>(*v)));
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
        T copy = v;   // the field list binds non-const fields
        writePlain(copy);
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
    if (n.s1 != serial_detail::plainName(v)) return false;
    SerialMembers fields;
    serial_detail::plainFields(v, fields);
    readFields(n, fields);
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
