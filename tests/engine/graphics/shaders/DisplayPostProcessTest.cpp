// Post-processing on a real GL context (run under xvfb-run; skipped without
// one): each built-in effect against a CPU evaluation of its formula, shader
// files, failures that pass the picture through, uniforms, chains, the HUD
// above or below the shaders and the buffers after a full-screen switch.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "../../io/GameDataFixture.h"
#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/graphics/shaders/BloomShader.h"
#include "engine/graphics/shaders/BlurShader.h"
#include "engine/graphics/shaders/CSBShader.h"
#include "engine/graphics/shaders/ExternalShader.h"
#include "engine/graphics/shaders/GrainShader.h"
#include "engine/graphics/shaders/GrayscaleShader.h"
#include "engine/graphics/shaders/HueShader.h"
#include "engine/graphics/shaders/InlineShader.h"
#include "engine/graphics/shaders/InvertShader.h"
#include "engine/graphics/shaders/ScanlineShader.h"
#include "engine/graphics/shaders/SepiaShader.h"
#include "engine/graphics/shaders/SharpenShader.h"
#include "engine/graphics/shaders/TintShader.h"
#include "framework/display/Bitmap.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/GLRenderer.h"
#include "framework/rt/Trace.h"
#include "framework/system/Application.h"
#include "framework/system/Screen.h"

namespace brisane::test {

namespace {

// One size for all three puts each picture texel on one frame pixel, so worst() can compare them
// without scaling.
constexpr int N = 32; // window, stage and picture size

using Colour = std::array<double, 3>;

// The captured picture as the effects sample it: v = 0 at the bottom row,
// linear filtering between texel centres, clamped at the edges.
struct Texture {
    // Only a reference, so the bitmap has to outlive the Texture built on it.
    const fw::BitmapData& pic;
    Colour texel(int x, int row) const
    {
        x = std::clamp(x, 0, N - 1);
        row = std::clamp(row, 0, N - 1);
        // Rows count up from the bottom here but down from the top in the bitmap: row 0 reads y =
        // 31. The clamping above repeats the edge texels for samples that fall outside.
        const uint32_t p = pic.getPixel32(x, N - 1 - row);
        return {((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0};
    }
    Colour operator()(double u, double v) const
    {
        // Texel centres lie at half steps, so u = 5.5 / 32 gives fx = 5 and ax = 0, exactly texel
        // 5. At u = 0, fx is -0.5; floor makes x0 = -1 where a plain cast would give 0, and
        // clamping then turns both neighbours into texel 0.
        const double fx = u * N - 0.5, fy = v * N - 0.5;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const double ax = fx - x0, ay = fy - y0;
        Colour out{};
        for (int k = 0; k < 3; ++k) {
            const double top = texel(x0, y0)[k] * (1 - ax) + texel(x0 + 1, y0)[k] * ax;
            const double bottom = texel(x0, y0 + 1)[k] * (1 - ax) + texel(x0 + 1, y0 + 1)[k] * ax;
            // ay is the share of row y0 + 1, the one higher up in the picture.
            out[k] = top * (1 - ay) + bottom * ay;
        }
        return out;
    }
};

using Formula = std::function<Colour(const Texture&, double u, double v)>;

double dot3(const Colour& a, double x, double y, double z) { return a[0] * x + a[1] * y + a[2] * z; }
Colour mix(const Colour& a, const Colour& b, double t)
{
    // t is not limited to 0..1: above 1 the result moves past b, away from a. The csb formula
    // needs this for its contrast of 1.5.
    return {a[0] * (1 - t) + b[0] * t, a[1] * (1 - t) + b[1] * t, a[2] * (1 - t) + b[2] * t};
}

// A fixed picture with every channel spread over its range.
std::shared_ptr<fw::BitmapData> testPicture()
{
    auto pic = std::make_shared<fw::BitmapData>(N, N, false, 0xFF000000);
    // The fixed seed makes the same picture on every run. Unsigned arithmetic wraps around by
    // definition, and the shift by 8 takes the upper 24 bits as colour, as the low bits of such a
    // generator repeat quickly. Neighbouring pixels differ strongly, so a sample taken one texel
    // off shows up in the comparison.
    uint32_t seed = 7;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            seed = seed * 1664525u + 1013904223u;
            pic->setPixel32(x, y, 0xFF000000u | (seed >> 8));
        }
    return pic;
}

// Keeps the root at scale 1 whatever initScreen() is asked for, so that picture pixels stay on
// window pixels.
class FixedRoot : public Universal {
public:
    void initScreen(bool) override { scaleX = scaleY = 1; }
};

// A window, a bare engine whose root holds [scene picture, HUD, shader layer],
// and the game's stage set to the window's size.
class DisplayPostProcess : public ::testing::Test {
protected:
    std::shared_ptr<Engine> engine;
    std::shared_ptr<FixedRoot> root;
    std::shared_ptr<fw::BitmapData> picture = testPicture();
    std::shared_ptr<InlineAssets> assets = std::make_shared<InlineAssets>();
    // Read while the fixture is being built, before run() changes these settings. Config is
    // static, so TearDown() has to put them back for the tests that follow, and does so after a
    // skipped test too.
    fw::Dynamic saved[3] = {Config::get("stageWidth"), Config::get("stageHeight"), Config::get("gameScale")};

    void TearDown() override
    {
        Config::set("stageWidth", saved[0]);
        Config::set("stageHeight", saved[1]);
        Config::set("gameScale", saved[2]);
        fw::Assets::reset();
        Engine::resetStatics();
    }

    // Runs `body` with the window open; false when there is no GL context.
    bool run(const std::function<void()>& body)
    {
        fw::WindowConfig c;
        c.width = N;
        c.height = N;
        c.maxFrames = 1;
        c.fixedStepMs = 10;
        // Stays true if the callback is never called, so the test is then skipped instead of
        // passing with nothing checked.
        bool headless = true;
        ::testing::internal::CaptureStderr();
        fw::Application::run(c, [&] {
            headless = fw::Application::isHeadless();
            if (headless) return;
            Config::set("stageWidth", N);
            Config::set("stageHeight", N);
            Config::set("gameScale", 1.0);
            fw::Assets::registerLibrary("default", assets);
            engine = std::make_shared<Engine>();
            Engine::engine = engine;
            Engine::stage = fw::Application::stage();
            // A fixed time step. The uTime test counts on 10 for each frame.
            Engine::elapsedTime = 10;
            root = std::make_shared<FixedRoot>();
            engine->root = root;
            engine->hudLayer = std::make_shared<fw::Sprite>();
            engine->shaderLayer = std::make_shared<fw::Sprite>();
            // Children are drawn in the order they are added, so the shader layer comes last and
            // what it shows covers both the scene and the HUD.
            root->addChild(std::make_shared<fw::Bitmap>(picture));
            root->addChild(engine->hudLayer);
            root->addChild(engine->shaderLayer);
            body();
            // Effects, engine and root go while the window is still open; as fixture members they
            // would otherwise last until after the context has gone. An ASSERT that fails in the
            // body only leaves the body, so this still runs.
            engine->clearShaders();
            engine.reset();
            Engine::engine.reset();
            root.reset();
        });
        ::testing::internal::GetCapturedStderr();
        return !headless;
    }

    // One frame of the engine's root as the frame loop draws it, read back.
    std::shared_ptr<fw::BitmapData> frame()
    {
        // Each call also moves the time of the running effects on by a step, so two calls in a row
        // show an animated effect at two moments.
        engine->draw(); // ends with the capture of the first listed post-process
        fw::DrawList list;
        // Built anew for every frame, since an effect may have been switched or the HUD moved
        // since the last one.
        fw::DrawListBuilder::build(*root, list);
        fw::GLRenderer* gl = fw::GLRenderer::current();
        gl->render(list, {N, N, N, N, 0});
        return gl->readPixels(N, N);
    }

    // The largest difference, in 1/255 steps, between the frame and the formula.
    static int worst(const fw::BitmapData& out, const fw::BitmapData& in, const Formula& f)
    {
        const Texture tex{in};
        int most = 0;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // Samples at the pixel's centre with y turned over: the top row y = 0 gets v =
                // 31.5 / 32.
                const Colour want = f(tex, (x + 0.5) / N, (N - 1 - y + 0.5) / N);
                const uint32_t got = out.getPixel32(x, y);
                for (int k = 0; k < 3; ++k) {
                    // Limited and rounded as an 8-bit frame buffer would do it. Sharpen, sepia,
                    // csb and bloom can all leave 0..1, so without the clamp their bright or dark
                    // pixels would count as errors.
                    const int w = int(std::lround(std::clamp(want[size_t(k)], 0.0, 1.0) * 255));
                    // k = 0, 1, 2 shifts by 16, 8 and 0 for red, green and blue. Alpha is not
                    // compared.
                    const int g = int((got >> (16 - 8 * k)) & 0xFF);
                    most = std::max(most, std::abs(w - g));
                }
            }
        return most;
    }
};

// Stands for an effect that leaves the picture alone. It also lets worst() compare two frames with
// each other.
Colour unchanged(const Texture& t, double u, double v) { return t(u, v); }

} // namespace

TEST_F(DisplayPostProcess, BuiltInEffectsMatchTheirFormulas)
{
    const double texel = 1.0 / N;
    // The effect comes from a function because the table is filled before run() opens the window,
    // while the shader program has to be built with the GL context present.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BasicShader>()> make;
        Formula formula;
    };
    const Case cases[] = {
        {"tint", [] { return std::make_shared<TintShader>(0xFF8000, 0.25); },
         [](const Texture& t, double u, double v) { return mix(t(u, v), {1, 128 / 255.0, 0}, 0.25); }},
        {"sharpen", [] { return std::make_shared<SharpenShader>(0.5); },
         [&](const Texture& t, double u, double v) {
             // Adds half the difference between four times the pixel and its four neighbours. A
             // pixel of 0.5 among neighbours of 0.4 becomes 0.5 + 0.5 * (2.0 - 1.6) = 0.7, and an
             // even area stays as it is.
             Colour p = t(u, v), out{};
             const Colour n[4] = {t(u + texel, v), t(u - texel, v), t(u, v + texel), t(u, v - texel)};
             for (size_t k = 0; k < 3; ++k)
                 out[k] = p[k] + 0.5 * (4 * p[k] - n[0][k] - n[1][k] - n[2][k] - n[3][k]);
             return out;
         }},
        {"sepia", [] { return std::make_shared<SepiaShader>(); },
         [](const Texture& t, double u, double v) {
             // The red weights add up to 1.351 and the green ones to 1.203, so bright pixels go
             // past 1 and depend on the clamp in worst().
             Colour p = t(u, v);
             return Colour{dot3(p, 0.393, 0.769, 0.189), dot3(p, 0.349, 0.686, 0.168), dot3(p, 0.272, 0.534, 0.131)};
         }},
        {"scanline 1", [] { return std::make_shared<ScanlineShader>(); },
         [](const Texture& t, double u, double v) {
             return std::fmod(std::floor(v * N / 1), 2.0) == 0 ? Colour{0, 0, 0} : t(u, v);
         }},
        {"scanline 2", [] { return std::make_shared<ScanlineShader>(2); },
         [](const Texture& t, double u, double v) {
             // Rows count from the bottom: rows 0 and 1 give 0 and are black, rows 2 and 3 give 1
             // and keep the picture, rows 4 and 5 are black again.
             return std::fmod(std::floor(v * N / 2), 2.0) == 0 ? Colour{0, 0, 0} : t(u, v);
         }},
        {"invert", [] { return std::make_shared<InvertShader>(); },
         [](const Texture& t, double u, double v) {
             Colour p = t(u, v);
             return Colour{1 - p[0], 1 - p[1], 1 - p[2]};
         }},
        {"hue", [] { return std::make_shared<HueShader>(100); },
         [](const Texture& t, double u, double v) {
             Colour p = t(u, v);
             // Columns of the two matrices, as the program fills them.
             const double a[3][3] = {{0.299, 0.587, 0.114}, {0.595716, -0.274453, -0.321263}, {0.211456, -0.522591, 0.311135}};
             const double b[3][3] = {{1.0, 0.9563, 0.6210}, {1.0, -0.2721, -0.6474}, {1.0, -1.1070, 1.7046}};
             // The first index is the column, so y[0] = 0.299 r + 0.595716 g + 0.211456 b.
             // Swapping the indices would describe a different picture.
             double y[3] = {};
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) y[r] += a[c][r] * p[size_t(c)];
             // y[1] and y[2] are taken as a point in polar form: its distance from zero stays, its
             // angle grows by 100 degrees and y[0] is left alone.
             const double chroma = std::sqrt(y[2] * y[2] + y[1] * y[1]);
             const double angle = std::atan2(y[2], y[1]) + 100 * M_PI / 180;
             const double y2[3] = {y[0], chroma * std::cos(angle), chroma * std::sin(angle)};
             Colour out{};
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) out[size_t(r)] += b[c][r] * y2[c];
             return out;
         }},
        {"grayscale", [] { return std::make_shared<GrayscaleShader>(); },
         [](const Texture& t, double u, double v) {
             const double g = dot3(t(u, v), 0.299, 0.587, 0.114);
             return Colour{g, g, g};
         }},
        {"csb", [] { return std::make_shared<CSBShader>(1.5, 0.8, 0.5); },
         [](const Texture& t, double u, double v) {
             // Brightness comes first, then saturation, then contrast around 0.5. White goes to
             // 0.8, stays there because it is already grey, and ends at 0.5 * -0.5 + 0.8 * 1.5 =
             // 0.95.
             Colour p = t(u, v), b{p[0] * 0.8, p[1] * 0.8, p[2] * 0.8};
             const double i = dot3(b, 0.2125, 0.7154, 0.0721);
             return mix({0.5, 0.5, 0.5}, mix({i, i, i}, b, 0.5), 1.5);
         }},
        {"blur x", [] { return std::make_shared<BlurShader>(1, 1, 0); }, nullptr},
        {"blur diagonal", [] { return std::make_shared<BlurShader>(2); }, nullptr},
        {"bloom",
         [] {
             auto s = std::make_shared<BloomShader>();
             // One texel as the distance between samples, matching the texel steps in the formula.
             s->setProperty("neighborPixelWeight", 1.0 / N);
             s->setProperty("sampleX", 2);
             s->setProperty("sampleY", 1);
             s->setProperty("lowMultiplier", 0.1);
             s->setProperty("mediumMultiplier", 0.2);
             s->setProperty("highMultiplier", 0.3);
             return s;
         },
         [&](const Texture& t, double u, double v) {
             Colour sum{};
             // Both loops leave out their upper end, so i takes -1 and 0 and j takes -2 to 1. That
             // makes eight samples at 0.25 each, and the sum can reach 2.
             for (int i = -1; i < 1; ++i)
                 for (int j = -2; j < 2; ++j) {
                     Colour s = t(u + j * texel, v + i * texel);
                     for (size_t k = 0; k < 3; ++k) sum[k] += s[k] * 0.25;
                 }
             Colour o = t(u, v);
             // The red channel alone picks the multiplier for all three. On an even grey of 0.5
             // the sum is 1, so the result is 1 * 1 * 0.2 + 0.5 = 0.7.
             const double m = o[0] < 0.4 ? 0.1 : o[0] < 0.6 ? 0.2 : 0.3;
             return Colour{sum[0] * sum[0] * m + o[0], sum[1] * sum[1] * m + o[1], sum[2] * sum[2] * m + o[2]};
         }},
        {"grain without amount", [] { return std::make_shared<GrainShader>(0, true); }, unchanged},
    };
    auto blur = [&](double radius, double dx, double dy) {
        // The returned function copies radius, dx and dy, which are gone by the time it is called.
        // The nine weights add up to 1, so even areas keep their colour; with radius 2 the
        // outermost samples lie 8 texels away along each axis used.
        return [=](const Texture& t, double u, double v) {
            const double w[9] = {0.0162162162, 0.0540540541, 0.1216216216, 0.1945945946, 0.2270270270,
                                 0.1945945946, 0.1216216216, 0.0540540541, 0.0162162162};
            Colour sum{};
            for (int k = -4; k <= 4; ++k) {
                Colour s = t(u + k * radius * texel * dx, v + k * radius * texel * dy);
                for (size_t c = 0; c < 3; ++c) sum[c] += s[c] * w[k + 4];
            }
            return sum;
        };
    };
    const bool ran = run([&] {
        for (const Case& c : cases) {
            auto effect = c.make();
            effect->enable();
            auto out = frame();
            Formula f = c.formula;
            // The two blur rows have an empty formula and are matched by name, so a renamed row
            // must be renamed here as well: calling an empty std::function throws.
            if (std::string(c.name) == "blur x") f = blur(1, 1, 0);
            if (std::string(c.name) == "blur diagonal") f = blur(2, 1, 1);
            // Two steps of 255 are left for the rounding of the graphics driver.
            EXPECT_LE(worst(*out, *picture, f), 2) << c.name;
            effect->disable();
        }
        // With an amount the grain changes the picture, and differently the next frame.
        GrainShader grain(0.5);
        grain.enable();
        auto first = frame(), second = frame();
        EXPECT_GT(worst(*first, *picture, unchanged), 10);
        // Here the first frame plays the part of the picture, so this measures how far the grain
        // moved between the two frames.
        EXPECT_GT(worst(*second, *first, unchanged), 10);
    });
    // GTEST_SKIP() returns from the function it stands in, so it has to be here and not in the
    // callback.
    if (!ran) GTEST_SKIP() << "no GL context";
}

TEST_F(DisplayPostProcess, ShaderFilesAndFailuresThatPassThePictureThrough)
{
    assets->files["assets/data/swap.glslx"] = R"(<shader>
  <vertex><![CDATA[attribute vec4 aVertex; attribute vec2 aTexCoord; varying vec2 vTexCoord;
void main() { vTexCoord = aTexCoord; gl_Position = vec4(aVertex.xy, 0.0, 1.0); }]]></vertex>
  <fragment><![CDATA[varying vec2 vTexCoord; uniform sampler2D uImage0;
void main() { gl_FragColor = vec4(texture2D(uImage0, vTexCoord).bgr, 1.0); }]]></fragment>
</shader>)";
    // A bare fragment program without a vertex part; vTexCoord has to come from a vertex program
    // supplied for it.
    assets->files["assets/data/plain.frag"] = "varying vec2 vTexCoord; uniform sampler2D uImage0;\n"
                                             "void main() { gl_FragColor = vec4(1.0) - texture2D(uImage0, vTexCoord); }";
    assets->files["assets/data/broken.glslx"] = "<shader><fragment>";
    const bool ran = run([&] {
        ExternalShader swap("swap.glslx");
        swap.enable();
        EXPECT_LE(worst(*frame(), *picture,
                        [](const Texture& t, double u, double v) {
                            Colour p = t(u, v);
                            return Colour{p[2], p[1], p[0]};
                        }),
                  2);
        ExternalShader plain("plain.frag");
        // swap is still on, yet the expected result is the inverse of the untouched picture:
        // enabling an effect on its own replaces the running one instead of adding to it.
        plain.enable();
        EXPECT_LE(worst(*frame(), *picture,
                        [](const Texture& t, double u, double v) {
                            Colour p = t(u, v);
                            return Colour{1 - p[0], 1 - p[1], 1 - p[2]};
                        }),
                  2);

        // Three stages of failure: a file whose XML is never closed, a fragment that does not
        // compile because oops is undeclared, and one that compiles but cannot be linked because
        // declaredOnly() has no body.
        struct Failure {
            std::function<std::shared_ptr<BasicShader>()> make;
            std::vector<std::string> traces; // starts of the traced lines
        } failures[] = {
            {[] { return std::make_shared<ExternalShader>("broken.glslx"); }, {"PostProcess:83: assets/data/broken.glslx"}},
            {[] { return std::make_shared<InlineShader>("void main() { gl_FragColor = oops; }"); }, {"Shader:58: "}},
            {[] { return std::make_shared<InlineShader>("vec4 declaredOnly(); void main() { gl_FragColor = declaredOnly(); }"); },
             {"Shader:41: ", "Shader:42: VALIDATE_STATUS: ", "Shader:43: ERROR: "}},
        };
        for (const Failure& f : failures) {
            // Set up before the effect is made, as the constructor is what writes the traces. The
            // count is asserted first because the loop below indexes the lines.
            fw::TraceCapture traces;
            auto effect = f.make();
            ASSERT_EQ(traces.lines().size(), f.traces.size()) << f.traces[0] << testing::PrintToString(traces.lines());
            for (size_t i = 0; i < f.traces.size(); ++i)
                EXPECT_EQ(traces.lines()[i].rfind(f.traces[i], 0), 0u) << traces.lines()[i];
            effect->enable();
            // No tolerance here: the picture must come through bit for bit.
            EXPECT_LE(worst(*frame(), *picture, unchanged), 0) << f.traces[0]; // never a black screen
        }
    });
    if (!ran) GTEST_SKIP() << "no GL context";
}

TEST_F(DisplayPostProcess, UniformsTheProgramDeclaresAndTime)
{
    const bool ran = run([&] {
        TintShader tint(0);
        // -1 is the answer for a name that is not stored, so it cannot be told apart from a stored
        // -1.
        EXPECT_EQ(tint.getProperty("nonsense"), -1);
        tint.setProperty("nonsense", 3);
        EXPECT_EQ(tint.getProperty("nonsense"), -1);

        InlineShader clock("varying vec2 vTexCoord; uniform float uTime; uniform float gain; uniform float unused;\n"
                           "void main() { gl_FragColor = vec4(uTime / 100.0, gain, 0.0, 1.0); }");
        clock.setProperty("gain", 0.5);
        clock.setProperty("unused", 0.5); // dropped by the compiler: not stored
        EXPECT_EQ(clock.getProperty("gain"), 0.5);
        EXPECT_EQ(clock.getProperty("unused"), -1);
        clock.enable();
        auto first = frame(); // time 10
        // The scale counts for later steps only: 10 + 10 * 2 = 30, not twice the whole time. Red
        // is uTime / 100, so the frames show 0.1 * 255, about 26, and 0.3 * 255, about 77.
        clock.setTimeScale(2);
        auto second = frame(); // time 10 + 20
        auto red = [](const fw::BitmapData& b) { return int(b.getPixel32(3, 3) >> 16 & 0xFF); };
        EXPECT_NEAR(red(*first), 26, 1);
        EXPECT_NEAR(red(*second), 77, 1);
        EXPECT_NEAR(int(first->getPixel32(3, 3) >> 8 & 0xFF), 128, 1);
        EXPECT_EQ(clock.model->time, 30);
    });
    if (!ran) GTEST_SKIP() << "no GL context";
}

TEST_F(DisplayPostProcess, ChainsRunInOrder)
{
    const bool ran = run([&] {
        fw::TraceCapture traces;
        auto red = std::make_shared<TintShader>(0xFF0000);
        auto invert = std::make_shared<InvertShader>();
        red->combine(invert);
        // Enabling the last effect of the chain puts both in the engine's list, in the order in
        // which they were combined.
        invert->enable();
        EXPECT_TRUE(traces.lines().empty());
        ASSERT_EQ(engine->shaders->size(), 2u);
        // A full tint paints every pixel pure red, so the picture's own colour does not matter:
        // red inverted is cyan, while the reverse order below ends in plain red.
        EXPECT_EQ(frame()->getPixel32(5, 5), 0xFF00FFFFu); // red, then inverted

        invert->disable();
        // red and invert are already linked, so the other order gets a new pair.
        auto invert2 = std::make_shared<InvertShader>();
        auto red2 = std::make_shared<TintShader>(0xFF0000);
        invert2->combine(red2);
        red2->enable();
        EXPECT_EQ(frame()->getPixel32(5, 5), 0xFFFF0000u); // inverted, then red
    });
    if (!ran) GTEST_SKIP() << "no GL context";
}

TEST_F(DisplayPostProcess, HudBelowTheShadersIsProcessedAboveItIsNot)
{
    const bool ran = run([&] {
        // The white square covers the top left 8 by 8 pixels: (2, 2) lies on the HUD and (20, 20)
        // on the scene alone.
        auto white = std::make_shared<fw::BitmapData>(8, 8, false, 0xFFFFFFFF);
        engine->hudLayer->addChild(std::make_shared<fw::Bitmap>(white));
        InvertShader invert;
        invert.enable();
        EXPECT_EQ(frame()->getPixel32(2, 2), 0xFF000000u);
        engine->toggleShadersForHUD();
        auto shot = frame();
        EXPECT_EQ(shot->getPixel32(2, 2), 0xFFFFFFFFu);
        // Flipping the 24 colour bits equals 255 - c in each channel. The scene must still be
        // inverted after the HUD has moved above the shaders.
        EXPECT_EQ(shot->getPixel32(20, 20), 0xFF000000u | (~picture->getPixel32(20, 20) & 0xFFFFFF));
    });
    if (!ran) GTEST_SKIP() << "no GL context";
}

TEST_F(DisplayPostProcess, BuffersFollowTheFullScreenSwitch)
{
    const bool ran = run([&] {
        InvertShader invert;
        invert.enable();
        EXPECT_EQ(invert.model->target.width(), N);
        engine->toggleFullscreen();
        double w = 0, h = 0;
        fw::Screen::resolution(w, h);
        // The buffer has to take the size of the screen while full screen is on, and go back to
        // the window's size after the second switch.
        EXPECT_EQ(invert.model->target.width(), int(w));
        EXPECT_EQ(invert.model->target.height(), int(h));
        engine->toggleFullscreen();
        EXPECT_EQ(invert.model->target.width(), N);
        EXPECT_EQ(invert.model->target.height(), N);
        // Matching sizes alone would not show that the buffer made after two switches can still be
        // drawn to.
        EXPECT_EQ(invert.model->target.status(), fw::GLPostTarget::FRAMEBUFFER_COMPLETE);
    });
    if (!ran) GTEST_SKIP() << "no GL context";
}

} // namespace brisane::test
