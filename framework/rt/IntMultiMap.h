#pragma once
// Integer-keyed table where adding a present key keeps both entries. Lookup
// and removal reach the entry added first; iteration is in insertion order
// and survives removal of the visited entry (removed slots are skipped and
// compacted when no walk is running).

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fw {

template <class T> class IntMultiMap {
public:
    void set(int32_t key, T value)
    {
        slots_.push_back(Slot{key, std::move(value), true});
        auto& ix = index_[key];
        ix.push_back(slots_.size() - 1);
        ++live_;
    }
    bool exists(int32_t key) const { return first(key) != npos; }
    // The first-added entry under key, or a default T.
    T get(int32_t key) const
    {
        size_t s = first(key);
        return s == npos ? T() : slots_[s].value;
    }
    T* find(int32_t key)
    {
        size_t s = first(key);
        return s == npos ? nullptr : &slots_[s].value;
    }
    // Removes the first-added entry under key.
    bool remove(int32_t key)
    {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        auto& list = it->second;
        for (size_t k = 0; k < list.size(); ++k) {
            Slot& sl = slots_[list[k]];
            if (!sl.live) continue;
            sl.live = false;
            sl.value = T();
            list.erase(list.begin() + std::ptrdiff_t(k));
            if (list.empty()) index_.erase(it);
            --live_;
            ++dead_;
            maybeCompact();
            return true;
        }
        return false;
    }
    void clear()
    {
        slots_.clear();
        index_.clear();
        live_ = dead_ = 0;
    }
    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    // Visits every live entry in insertion order; f(key, value&). Entries
    // removed during the walk are skipped; entries added are visited.
    template <class F> void forEach(F&& f)
    {
        ++walking_;
        struct Guard {
            IntMultiMap* m;
            ~Guard()
            {
                --m->walking_;
                m->maybeCompact();
            }
        } g{this};
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].live) continue;
            T copy = slots_[i].value;
            f(slots_[i].key, copy);
        }
    }
    std::vector<T> values() const
    {
        std::vector<T> out;
        out.reserve(live_);
        for (auto& s : slots_)
            if (s.live) out.push_back(s.value);
        return out;
    }
    std::vector<int32_t> keys() const
    {
        std::vector<int32_t> out;
        for (auto& s : slots_)
            if (s.live) out.push_back(s.key);
        return out;
    }

private:
    static constexpr size_t npos = size_t(-1);
    struct Slot {
        int32_t key;
        T value;
        bool live;
    };
    size_t first(int32_t key) const
    {
        auto it = index_.find(key);
        if (it == index_.end() || it->second.empty()) return npos;
        return it->second.front();
    }
    void maybeCompact()
    {
        if (walking_ || dead_ < 32 || dead_ * 2 < slots_.size()) return;
        std::vector<Slot> kept;
        kept.reserve(live_);
        index_.clear();
        for (auto& s : slots_) {
            if (!s.live) continue;
            index_[s.key].push_back(kept.size());
            kept.push_back(std::move(s));
        }
        slots_ = std::move(kept);
        dead_ = 0;
    }
    std::vector<Slot> slots_;
    std::unordered_map<int32_t, std::vector<size_t>> index_;
    size_t live_ = 0, dead_ = 0;
    int walking_ = 0;
};

} // namespace fw
