#pragma once
// GL textures made from BitmapData on first use, uploaded again when the
// picture's version changes, and freed once the BitmapData is gone. Textures
// hold premultiplied alpha. Needs the GL context current in every call.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace fw {

class BitmapData;

class GLTextureCache {
public:
    GLTextureCache() = default;
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;
    ~GLTextureCache();

    unsigned texture(const std::shared_ptr<BitmapData>& bitmap); // the GL texture name, up to date
    void sweep();                      // frees textures whose BitmapData no longer exists
    void clear();                      // frees every texture
    size_t size() const { return entries_.size(); } // textures held

private:
    struct Entry {
        std::weak_ptr<BitmapData> owner;
        unsigned name = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<const BitmapData*, Entry> entries_;
    std::vector<uint32_t> scratch_;
    void upload(Entry& e, BitmapData& b);
};

} // namespace fw
