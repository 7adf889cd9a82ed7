/*
 * Builds a Sound from one resource entry by passing its playback attributes to the constructor,
 * and describes the reader to the reflection layer.
 */
#include "engine/io/SoundReader.h"

#include "engine/models/Sound.h"
#include "framework/rt/Reflect.h"

namespace brisane {

std::shared_ptr<Resource> SoundReader::read(int ID, int atlasID, const std::string& /*type*/, const std::string& name,
                                            const XmlAccess& xml)
{
    bool streaming = xml.attBool("stream");
    bool looping = xml.attBool("loop");
    double pan = xml.attFloat("pan");
    double volume = xml.attFloat("volume");
    // The attribute named "type" is separate from the unnamed type parameter, which is ignored, so
    // sound and music entries are built the same way.
    std::string ext = xml.att("type");
    auto sound = std::make_shared<Sound>(ID, name, streaming, looping, pan, volume, ext);
    sound->atlasID = atlasID;
    return sound;
}

const fw::ClassInfo& SoundReader::staticClassInfo()
{
    // Built on the first call and shared by later ones.
    static const fw::ClassInfo info =
        fw::ClassBuilder<SoundReader>("com.brisane.io.SoundReader", &fw::Object::staticClassInfo())
            .ctor()
            .method("accepts", &SoundReader::accepts)
            .build();
    return info;
}

} // namespace brisane
