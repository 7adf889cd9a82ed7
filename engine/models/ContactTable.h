#pragma once
// An actor's table of physics contacts or collision records, keyed by the
// contact itself (unique while the contact lives). Entries are walked in the
// order they were added; a walk survives removal of any entry, and entries
// added during a walk are visited too.

#include <cstddef>
#include <unordered_map>
#include <vector>

class b2Contact;

namespace brisane {

template <class V> class ContactTable {
public:
    using Key = const b2Contact*;

    // Stores `value` under `key`, replacing an entry already there.
    void set(Key key, V value)
    {
        if (auto it = index_.find(key); it != index_.end()) {
            slots_[it->second].value = std::move(value);
            return;
        }
        index_.emplace(key, slots_.size());
        slots_.push_back(Slot{key, std::move(value), true});
        ++live_;
    }
    bool exists(Key key) const { return index_.count(key) != 0; }
    // The entry under `key`, or a default V.
    V get(Key key) const
    {
        auto it = index_.find(key);
        return it == index_.end() ? V() : slots_[it->second].value;
    }
    bool remove(Key key)
    {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        Slot& s = slots_[it->second];
        s.live = false;
        s.value = V();
        index_.erase(it);
        --live_;
        compact();
        return true;
    }
    void clear()
    {
        for (auto& s : slots_) {
            s.live = false;
            s.value = V();
        }
        index_.clear();
        live_ = 0;
        compact();
    }
    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    // Visits every entry in insertion order; f(key, value).
    template <class F> void forEach(F&& f)
    {
        ++walking_;
        struct Guard {
            ContactTable* t;
            ~Guard()
            {
                --t->walking_;
                t->compact();
            }
        } g{this};
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].live) continue;
            V copy = slots_[i].value;
            f(slots_[i].key, copy);
        }
    }

private:
    struct Slot {
        Key key;
        V value;
        bool live;
    };
    // Dead slots go once they are as many as the live ones, so removal stays
    // cheap for an actor touching many others (terrain).
    void compact()
    {
        const size_t dead = slots_.size() - live_;
        if (walking_ || dead == 0 || dead < live_) return;
        std::vector<Slot> kept;
        kept.reserve(live_);
        index_.clear();
        for (auto& s : slots_) {
            if (!s.live) continue;
            index_.emplace(s.key, kept.size());
            kept.push_back(std::move(s));
        }
        slots_ = std::move(kept);
    }
    std::vector<Slot> slots_;
    std::unordered_map<Key, size_t> index_;
    size_t live_ = 0;
    int walking_ = 0;
};

} // namespace brisane
