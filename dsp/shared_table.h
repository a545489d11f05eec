// Tables shared between the instances of one plug-in.
//
// SharedTable: a read-only table that depends on its size alone (a sine
// cycle), computed once per plug-in, as a host shares its cosine table.
//
// SharedTables: tables an instance builds from its own parameters (weights,
// harmonics, sizes) and its size, shared by content: an instance whose table
// would be equal to one another instance holds joins that one instead of
// building its own, so a patch of a hundred equal waveshapers reads one table,
// not a hundred copies of it. Each table is one block of the host's
// allocator, counted by its users; the last user frees it.
//
// Published: the pointer through which a perform routine reads a table that
// the control side replaces. A new table is built off to the side and then
// switched to in one step, so perform never reads a half-built one; the
// routine reads the pointer once per block.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "frame/frame.h"

namespace tk {

// The table of `Size` floats filled by `Fill`, held while any instance holds
// it: acquire() in the constructor (null when the memory cannot be had),
// release() in the destructor of every instance whose acquire() succeeded.
// The memory comes from the host's allocator, taken by the first instance and
// given back by the last.
template <std::size_t Size, void (*Fill)(std::span<float>)>
struct SharedTable {
    static inline float* table = nullptr;
    static inline long holders = 0;

    static const float* acquire() {
        if (holders == 0) {
            table = new_array<float>(Size);
            if (!table) return nullptr;
            Fill({table, Size});
        }
        ++holders;
        return table;
    }
    static void release() {
        if (holders > 0 && --holders == 0) free_array(table, Size);
    }
};

// A pointer the control side replaces and perform reads. Zero-filled it is
// null. publish() stores the new value after everything written to what it
// points at, and returns the one it replaces (for the caller to release once
// perform can no longer be reading it: in a host that runs an instance's
// handlers and its perform routine one at a time, at once).
template <class T>
struct Published {
    std::atomic<T*> pointer;

    T* read() const { return pointer.load(std::memory_order_acquire); }
    T* publish(T* next) { return pointer.exchange(next, std::memory_order_acq_rel); }
};

// What a table is built from, as 32-bit words: equal keys (and sizes) mean
// equal tables. The caller puts in every value the table depends on, in a
// form where values that build the same table are equal (a weight that is
// skipped written as 0, the bits of each float).
struct TableKey {
    std::uint32_t* words;
    std::size_t capacity;
    std::size_t size = 0;

    void add(std::uint32_t w) {
        if (size < capacity) words[size] = w;
        ++size;  // past the capacity the key is marked unusable by its size
    }
    void add(float f) {
        std::uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        add(w);
    }
    bool usable() const { return size <= capacity; }
    std::span<const std::uint32_t> span() const { return {words, size}; }
};

// The tables of this plug-in, shared by content. Handlers and constructors
// call it (never perform); the list is guarded by a spin lock held only while
// it is searched or changed, never while a table is built, so two threads of
// the control side may use it at once. A table holds floats unless the caller
// names another plain element type (obtain<int>); tables of different element
// types are never equal.
class SharedTables {
  public:
    enum class Got { table, refused, no_memory };

    // The table of `count` elements for `key`: another holder's equal table,
    // or a new one that `build(T* table)` fills (it starts zero-filled, out of
    // every reader's sight); build returns false to keep no table. The caller
    // holds the result until it calls release(). `got` (if given) tells why
    // there is none.
    template <class T = float, class Build>
    static const T* obtain(const TableKey& key, std::size_t count, Build&& build,
                           Got* got = nullptr) {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= HEAD_ALIGN);
        Got ignored;
        if (!got) got = &ignored;
        *got = Got::no_memory;
        if (!key.usable() || count == 0) return nullptr;
        const Shape shape{type_of<T>(), count, sizeof(T)};
        const std::uint64_t h = hash(key.span(), shape);
        if (Entry* e = join(key.span(), shape, h)) {
            *got = Got::table;
            return data<T>(e);
        }
        Entry* e = allocate(key.span(), shape, h);
        if (!e) return nullptr;
        if (!build(data<T>(e))) {
            deallocate(e);
            *got = Got::refused;
            return nullptr;
        }
        *got = Got::table;
        return data<T>(add(e));
    }

    // One more hold on a table already held (null passes).
    template <class T>
    static const T* retain(const T* t) {
        if (!t) return nullptr;
        Lock lock;
        ++entry(t)->users;
        return t;
    }

    // Gives up one hold (null passes); the last holder frees the table.
    template <class T>
    static void release(const T* t) {
        if (!t) return;
        Entry* gone = nullptr;
        {
            Lock lock;
            Entry* e = entry(t);
            if (--e->users == 0) {
                for (Entry** p = &head; *p; p = &(*p)->next)
                    if (*p == e) {
                        *p = e->next;
                        break;
                    }
                gone = e;
            }
        }
        if (gone) deallocate(gone);
    }

    // The bytes of the host's allocator one table of `count` elements with a
    // key of `key_words` words takes (for a ledger's accounts).
    template <class T = float>
    static constexpr std::size_t block_bytes(std::size_t count, std::size_t key_words) {
        return HEAD + key_offset(count * sizeof(T)) + key_words * sizeof(std::uint32_t);
    }

  private:
    // What is stored besides the key: the element type (one address per type
    // in this plug-in), the number of elements and their size.
    struct Shape {
        const void* type;
        std::size_t count;
        std::size_t element_bytes;
        std::size_t table_bytes() const { return count * element_bytes; }
    };
    struct Entry {
        Entry* next;
        std::size_t bytes;  // the whole block
        Shape shape;
        std::size_t key_words;
        std::uint64_t hash;
        long users;
    };
    // the table starts this far into the block, the key follows the table
    static constexpr std::size_t HEAD_ALIGN = 64;
    static constexpr std::size_t HEAD = (sizeof(Entry) + HEAD_ALIGN - 1) / HEAD_ALIGN * HEAD_ALIGN;

    template <class T>
    struct TypeTag {
        static inline const char id = 0;
    };
    template <class T>
    static const void* type_of() {
        return &TypeTag<T>::id;
    }

    static inline Entry* head = nullptr;
    static inline std::atomic_flag busy;  // C++20: starts clear

    struct Lock {
        Lock() {
            while (busy.test_and_set(std::memory_order_acquire)) {
            }
        }
        ~Lock() { busy.clear(std::memory_order_release); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };

    static unsigned char* bytes_of(Entry* e) { return reinterpret_cast<unsigned char*>(e) + HEAD; }
    template <class T>
    static T* data(Entry* e) {
        return reinterpret_cast<T*>(bytes_of(e));
    }
    template <class T>
    static Entry* entry(const T* t) {
        return reinterpret_cast<Entry*>(
            const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(t)) - HEAD);
    }
    static constexpr std::size_t key_offset(std::size_t table_bytes) {
        constexpr std::size_t word = sizeof(std::uint32_t);
        return (table_bytes + word - 1) / word * word;
    }
    static const std::uint32_t* key_of(Entry* e) {
        return reinterpret_cast<const std::uint32_t*>(bytes_of(e) +
                                                      key_offset(e->shape.table_bytes()));
    }

    static std::uint64_t hash(std::span<const std::uint32_t> key, const Shape& shape) {
        std::uint64_t h = 14695981039346656037ull ^ shape.count;  // FNV-1a over the words
        for (std::uint32_t w : key) h = (h ^ w) * 1099511628211ull;
        return h;
    }
    static bool equal(Entry* e, std::span<const std::uint32_t> key, const Shape& shape,
                      std::uint64_t h) {
        return e->hash == h && e->shape.type == shape.type && e->shape.count == shape.count &&
               e->key_words == key.size() &&
               std::memcmp(key_of(e), key.data(), key.size_bytes()) == 0;
    }

    // An equal table with one more hold on it, or null.
    static Entry* join(std::span<const std::uint32_t> key, const Shape& shape, std::uint64_t h) {
        Lock lock;
        for (Entry* e = head; e; e = e->next)
            if (equal(e, key, shape, h)) {
                ++e->users;
                return e;
            }
        return nullptr;
    }

    // A zero-filled block for a table of this shape and its key, held by one
    // user and not yet in the list.
    static Entry* allocate(std::span<const std::uint32_t> key, const Shape& shape,
                           std::uint64_t h) {
        constexpr std::size_t most = static_cast<std::size_t>(-1) / 4;
        if (shape.count > (most - HEAD) / shape.element_bytes || key.size() > most / 8)
            return nullptr;
        const std::size_t bytes = HEAD + key_offset(shape.table_bytes()) + key.size_bytes();
        auto* block = new_array<unsigned char>(bytes);
        if (!block) return nullptr;
        auto* e = reinterpret_cast<Entry*>(block);
        *e = {nullptr, bytes, shape, key.size(), h, 1};
        std::memcpy(bytes_of(e) + key_offset(shape.table_bytes()), key.data(), key.size_bytes());
        return e;
    }
    static void deallocate(Entry* e) {
        auto* block = reinterpret_cast<unsigned char*>(e);
        free_array(block, e->bytes);
    }

    // Puts a built table into the list and returns the entry to read; if an
    // equal one came in meanwhile (from another thread), that one is joined
    // and this one freed.
    static Entry* add(Entry* e) {
        Entry* twin = nullptr;
        {
            Lock lock;
            for (Entry* o = head; o; o = o->next)
                if (equal(o, {key_of(e), e->key_words}, e->shape, e->hash)) {
                    twin = o;
                    break;
                }
            if (twin) {
                ++twin->users;
            } else {
                e->next = head;
                head = e;
            }
        }
        if (!twin) return e;
        deallocate(e);
        return twin;
    }
};

}  // namespace tk
