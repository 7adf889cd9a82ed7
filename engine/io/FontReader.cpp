/*
 * Makes a font resource from the ID, atlas ID and name it is given; the entry's own XML is not
 * read, so its attributes have no effect here.
 */
#include "engine/io/FontReader.h"

#include "engine/models/Font.h"
#include "framework/rt/Reflect.h"

namespace brisane {

std::shared_ptr<Resource> FontReader::read(int ID, int atlasID, const std::string& /*type*/, const std::string& name,
                                           const XmlAccess& /*xml*/)
{
    return std::make_shared<Font>(ID, atlasID, name, false);
}

// Built on the first call and shared afterwards.
const fw::ClassInfo& FontReader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<FontReader>("com.brisane.io.FontReader", &fw::Object::staticClassInfo())
            .ctor()
            .method("accepts", &FontReader::accepts)
            .build();
    return info;
}

} // namespace brisane
