// Fuzz target for the serialisation reader (save files and the manifest).
// Any input must either decode or throw ScriptError; whatever decodes must
// encode again and read back to the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/rt/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        fw::Unserializer reader(text);
        size_t count = 0;
        reader.readArray([&](const fw::Dynamic&) { ++count; });
        reader.finish();
    } catch (const fw::ScriptError&) {
    }

    fw::Dynamic value;
    try {
        value = fw::Unserializer::run(text);
    } catch (const fw::ScriptError&) {
        return 0;
    }
    std::string once;
    try {
        once = fw::Serializer::run(value);
    } catch (const fw::ScriptError&) {
        return 0; // deeper than the writer goes
    }
    std::string twice = fw::Serializer::run(fw::Unserializer::run(once));
    if (once != twice) __builtin_trap();
    return 0;
}
