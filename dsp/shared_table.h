// Tables shared between the instances of one plug-in.
//
// SharedTable: a read-only table that depends on its size alone (a sine
// cycle), computed once per plug-in, as a host shares its cosine table.
//
// SharedTables: tables an instance builds from its own parameters (weights,
// harmonics) and its size, shared by content: an instance whose table would be
// equal to one another instance holds joins that one instead of building its
// own, so a patch of a hundred equal waveshapers reads one table, not a
// hundred copies of it. Each table is one block of the host's allocator,
// counted by its users; the last user frees it.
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
// the control side may use it at once.
class SharedTables {
  public:
    enum class Got { table, refused, no_memory };

    // The table of `count` floats for `key`: another holder's equal table, or
    // a new one that `build(float* table)` fills (it starts zero-filled, out of
    // every reader's sight); build returns false to keep no table. The caller
    // holds the result until it calls release(). `got` tells why there is none.
    template <class Build>
    static const float* obtain(const TableKey& key, std::size_t count, Build&& build, Got* got) {
        *got = Got::no_memory;
        if (!key.usable() || count == 0) return nullptr;
        const std::uint64_t h = hash(key.span(), count);
        if (const float* t = join(key.span(), count, h)) {
            *got = Got::table;
            return t;
        }
        Entry* e = allocate(key.span(), count, h);
        if (!e) return nullptr;
        if (!build(data(e))) {
            deallocate(e);
            *got = Got::refused;
            return nullptr;
        }
        *got = Got::table;
        return add(e);
    }

    // One more hold on a table already held (null passes).
    static const float* retain(const float* t) {
        if (!t) return nullptr;
        Lock lock;
        ++entry(t)->users;
        return t;
    }

    // Gives up one hold (null passes); the last holder frees the table.
    static void release(const float* t) {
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

  private:
    struct Entry {
        Entry* next;
        std::size_t bytes;  // the whole block
        std::size_t count;  // floats of the table
        std::size_t key_words;
        std::uint64_t hash;
        long users;
    };
    // the table starts this far into the block, the key follows the table
    static constexpr std::size_t HEAD = (sizeof(Entry) + 63) / 64 * 64;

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

    static float* data(Entry* e) {
        return reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(e) + HEAD);
    }
    static Entry* entry(const float* t) {
        return reinterpret_cast<Entry*>(
            const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(t)) - HEAD);
    }
    static const std::uint32_t* key_of(Entry* e) {
        return reinterpret_cast<const std::uint32_t*>(data(e) + e->count);
    }

    static std::uint64_t hash(std::span<const std::uint32_t> key, std::size_t count) {
        std::uint64_t h = 14695981039346656037ull ^ count;  // FNV-1a over the words
        for (std::uint32_t w : key) h = (h ^ w) * 1099511628211ull;
        return h;
    }
    static bool equal(Entry* e, std::span<const std::uint32_t> key, std::size_t count,
                      std::uint64_t h) {
        return e->hash == h && e->count == count && e->key_words == key.size() &&
               std::memcmp(key_of(e), key.data(), key.size_bytes()) == 0;
    }

    static const float* join(std::span<const std::uint32_t> key, std::size_t count,
                             std::uint64_t h) {
        Lock lock;
        for (Entry* e = head; e; e = e->next)
            if (equal(e, key, count, h)) {
                ++e->users;
                return data(e);
            }
        return nullptr;
    }

    // A zero-filled block for a table of `count` floats and its key, held by
    // one user and not yet in the list.
    static Entry* allocate(std::span<const std::uint32_t> key, std::size_t count, std::uint64_t h) {
        constexpr std::size_t most = static_cast<std::size_t>(-1) / 2;
        if (count > (most - HEAD) / sizeof(float) / 2 || key.size() > most / 8) return nullptr;
        const std::size_t bytes = HEAD + count * sizeof(float) + key.size_bytes();
        auto* block = new_array<unsigned char>(bytes);
        if (!block) return nullptr;
        auto* e = reinterpret_cast<Entry*>(block);
        *e = {nullptr, bytes, count, key.size(), h, 1};
        std::memcpy(data(e) + count, key.data(), key.size_bytes());
        return e;
    }
    static void deallocate(Entry* e) {
        auto* block = reinterpret_cast<unsigned char*>(e);
        free_array(block, e->bytes);
    }

    // Puts a built table into the list; if an equal one came in meanwhile
    // (from another thread), that one is joined and this one freed.
    static const float* add(Entry* e) {
        Entry* twin = nullptr;
        const float* t;
        {
            Lock lock;
            for (Entry* o = head; o; o = o->next)
                if (equal(o, {key_of(e), e->key_words}, e->count, e->hash)) {
                    twin = o;
                    break;
                }
            if (twin) {
                ++twin->users;
                t = data(twin);
            } else {
                e->next = head;
                head = e;
                t = data(e);
            }
        }
        if (twin) deallocate(e);
        return t;
    }
};

}  // namespace tk
