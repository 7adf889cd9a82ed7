// Post-process sources that cannot be used: traced with the file's name,
// never a crash.

#include <gtest/gtest.h>

#include "../../io/GameDataFixture.h"
#include "engine/graphics/shaders/ExternalShader.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

// Feeds shader sources that cannot be used to ExternalShader through an in-memory asset library,
// and checks the trace each one leaves while the effect still gets a model. Each case goes from a
// file name to the start of its last trace line. A second test pins the vertex list of the quad.
TEST(PostProcess, UnusableShaderFilesAreTracedByName)
{
    auto assets = std::make_shared<InlineAssets>();
    assets->files["assets/data/broken.glslx"] = "<shader><fragment>void main() {}";
    assets->files["assets/data/vertexonly.glslx"] = "<shader><vertex>void main() {}</vertex></shader>";
    assets->files["assets/data/empty.glslx"] = "<shader><fragment>  </fragment></shader>";
    // The library is registered globally, so the reset after the loop keeps these files from
    // reaching later tests.
    fw::Assets::registerLibrary("default", assets);
    struct Case {
        const char* path;
        const char* trace;
    } cases[] = {
        {"broken.glslx", "PostProcess:83: assets/data/broken.glslx: not readable XML"},
        {"vertexonly.glslx", "PostProcess:86: assets/data/vertexonly.glslx: no fragment element"},
        {"empty.glslx", "PostProcess:86: assets/data/empty.glslx: no fragment element"},
        {"missing.glslx", "PostProcess:77: assets/data/missing.glslx: the shader source was not found"},
        {"missing.frag", "PostProcess:77: assets/data/missing.frag: the shader source was not found"},
    };
    for (const Case& c : cases) {
        fw::TraceCapture traces;
        ExternalShader effect(c.path);
        ASSERT_TRUE(effect.model) << c.path;
        ASSERT_FALSE(traces.lines().empty()) << c.path;
        // Searching backwards from position 0 can match only there, so a result of 0 means the
        // line starts with the expected text; anything may follow it.
        EXPECT_EQ(traces.lines().back().rfind(c.trace, 0), 0u) << traces.lines().back();
    }
    fw::Assets::reset();
}

TEST(PostProcess, TheQuadIsTwoTriangles)
{
    auto v = PostProcess::get_vertices();
    ASSERT_EQ(v->size(), 24u);
    // Four numbers per vertex, x, y, u, v: six vertices make 24.
    const double expected[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ((*v)[i].toFloat(), expected[i]) << i;
    EXPECT_NE(PostProcess::get_vertices(), v); // a new list each time
}

} // namespace brisane::test
