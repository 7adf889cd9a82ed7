/*
 * Keeps one GL texture per picture, keyed by the picture's address. texture() finds or makes the
 * entry and calls upload when it is new, out of date or left from another picture; a weak
 * reference tells whether the address still belongs to the picture it was made for. Entries stay
 * until sweep finds their owner gone or clear drops them all.
 */
#include "framework/render/GLTextureCache.h"

#include <epoxy/gl.h>

#include "framework/display/BitmapData.h"

namespace fw {

GLTextureCache::~GLTextureCache() { clear(); }

void GLTextureCache::clear()
{
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.name);
    entries_.clear();
}

void GLTextureCache::sweep()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned GLTextureCache::texture(const std::shared_ptr<BitmapData>& bitmap)
{
    Entry& e = entries_[bitmap.get()];
    // An expired owner at this address means a new picture took the old one's place.
    if (e.name == 0 || e.owner.expired() || e.version != bitmap->version()) {
        e.owner = bitmap;
        upload(e, *bitmap);
    }
    return e.name;
}

void GLTextureCache::upload(Entry& e, BitmapData& b)
{
    // Premultiply so that filtering and blending treat transparent pixels right.
    const auto& px = b.pixels();
    scratch_.resize(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        const uint32_t p = px[i], a = p >> 24;
        if (a == 255) { scratch_[i] = p; continue; }
        auto ch = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
        scratch_[i] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    // An entry taken over from a picture that is gone still has its texture name, which is reused
    // here.
    if (e.name == 0) glGenTextures(1, &e.name);
    glBindTexture(GL_TEXTURE_2D, e.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A new entry has size 0 x 0, so the first upload of a non-empty picture allocates storage;
    // later uploads of the same size overwrite it.
    if (e.width == b.width() && e.height == b.height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, b.width(), b.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, scratch_.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b.width(), b.height(), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     scratch_.data());
        e.width = b.width();
        e.height = b.height();
    }
    e.version = b.version();
    b.releasePixels();
}

} // namespace fw
