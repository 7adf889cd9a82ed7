#include "engine/io/SceneReader.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/graphics/BlendModes.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/BackgroundReader.h"
#include "engine/io/DataFileError.h"
#include "engine/io/RawLayerReader.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/ActorType.h"
#include "engine/models/Atlas.h"
#include "engine/models/Background.h"
#include "engine/models/GameModel.h"
#include "engine/models/Resource.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/JointDef.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/utils/PolyDecompBayazit.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"

namespace brisane {

namespace {

[[noreturn]] void fail(const Scene& scene, const std::string& text)
{
    throw DataFileError(SceneReader::descriptionFile(scene.ID), SceneReader::describe(scene) + ": " + text);
}

// A decimal attribute that must be a finite number (above 0 with `positive`,
// 0 or more with `nonNegative`).
enum class Range { Any, NonNegative, Positive };

// `value` is the attribute's text as XmlAccess::values gives it (null: missing).
double number(const Scene& scene, const XmlAccess& e, const char* attribute, const char* value,
              Range range = Range::Any)
{
    const std::string_view text = e.required(value, attribute);
    const double v = XmlAccess::toFloat(text);
    const bool ok = std::isfinite(v) && (range == Range::Any || (range == Range::Positive ? v > 0 : v >= 0));
    if (!ok)
        fail(scene, e.describe() + " " + attribute + "=\"" + std::string(text) + "\" is not " +
                        (range == Range::Positive      ? "a number above 0"
                         : range == Range::NonNegative ? "a number of 0 or more"
                                                       : "a finite number"));
    return v;
}

double number(const Scene& scene, const XmlAccess& e, const char* attribute, Range range = Range::Any)
{
    return number(scene, e, attribute, e.value(attribute), range);
}

// Security check: a physics number (gravity, a joint's limits, speeds and
// forces) that is finite as a double may still be past the physics world's
// floats (1e300 is infinite there, and the bodies it drives end at NaN);
// such numbers are held to the world's reach, as positions are.
double physics(const Scene& scene, const XmlAccess& e, const char* attribute, Range range = Range::Any)
{
    const double v = number(scene, e, attribute, range);
    if (!PhysicsWorld::usableCoordinate(v))
        fail(scene, e.describe() + " " + attribute + "=\"" + e.att(attribute) +
                        "\" is not a number the physics world can take");
    return v;
}

// A position attribute in pixels. Security check: a number may still be out
// of the physics world's reach (1e300 pixels is infinite to its floats, and
// Box2D stops the program on a body placed there).
double position(const Scene& scene, const XmlAccess& e, const char* attribute, const char* value)
{
    const double v = number(scene, e, attribute, value);
    if (!PhysicsWorld::usableCoordinate(v / Engine::physicsScale))
        fail(scene, e.describe() + " " + attribute + "=\"" + value + "\" is not a position the physics world can take");
    return v;
}

// Security check: a size that is a number may still be out of reach of the
// physics library's floats (1e300 is infinite there, 1e-300 nothing); such
// a shape has no area to sense or collide with.
void checkSize(const Scene& scene, const XmlAccess& e, float halfWidth, float halfHeight, const std::string& size)
{
    if (!(std::isfinite(halfWidth) && std::isfinite(halfHeight) &&
          4.0 * double(halfWidth) * double(halfHeight) > 10 * b2_epsilon))
        fail(scene, e.describe() + " of " + size + " pixels is too large or too small to make a shape with an area");
}

// A box of w x h pixels centred on its origin (`unit` pixels to a physics
// unit).
std::shared_ptr<b2Shape> box(const Scene& scene, const XmlAccess& e, double w, double h,
                             double unit = Engine::physicsScale)
{
    const float hw = float(w / unit / 2), hh = float(h / unit / 2);
    checkSize(scene, e, hw, hh, fw::formatFloat(w) + " x " + fw::formatFloat(h));
    auto shape = std::make_shared<b2PolygonShape>();
    shape->SetAsBox(hw, hh);
    return shape;
}

// A circle of radius r pixels.
std::shared_ptr<b2Shape> circle(const Scene& scene, const XmlAccess& e, double r)
{
    const float radius = float(r / Engine::physicsScale);
    checkSize(scene, e, radius, radius, "radius " + fw::formatFloat(r));
    auto shape = std::make_shared<b2CircleShape>();
    shape->m_radius = radius;
    return shape;
}

// Splits "n,x1,y1,..." into its points (pixels) and cuts them into convex
// parts, each appended to the scene's shape list. A list that makes no
// polygon is traced, naming the file, the scene and the element, and the
// region or terrain region is kept without it.
void decomposePolygon(Scene& scene, const XmlAccess& e, std::string_view pts, double x, double y, double w, double h)
{
    scene.currX = x;
    scene.currY = y;
    scene.currW = w;
    scene.currH = h;
    std::vector<double> numbers;
    XmlAccess::splitNumbers(pts, ',', numbers);
    const double n = numbers.front();
    const size_t pairs = (numbers.size() - 1) / 2;
    // Security check: a count past the coordinates given would make points
    // of no value (and a huge count, a huge list). Such a polygon is left
    // out; the region or terrain region stays, without it.
    const auto leaveOut = [&](const std::string& why) {
        fw::trace(fw::Pos{"Scene", __LINE__}, SceneReader::descriptionFile(scene.ID) + ": " +
                                                  SceneReader::describe(scene) + ": " + e.describe() + " " + why +
                                                  "; the shape is left out");
    };
    if (!(n <= double(pairs)))
        return leaveOut("pts promises " + std::string(pts.substr(0, pts.find(','))) + " points but holds " +
                        std::to_string(pairs));
    std::vector<fw::Point> points;
    points.reserve(pairs);
    for (size_t i = 0; double(i) < n; ++i) points.push_back({numbers[2 * i + 1], numbers[2 * i + 2]});
    PolyDecompBayazit polygon(std::move(points));
    polygon.decompose([&](std::shared_ptr<PolyDecompBayazit> part) { SceneReader::addPolygon(scene, part->points); });
    // A polygon without area (its points on a line, or all but one of them
    // near-duplicates) is left out as well.
    if (scene.shapeList.empty())
        leaveOut("pts=\"" + (pts.size() > 60 ? std::string(pts.substr(0, 57)) + "..." : std::string(pts)) + "\" makes no polygon with an area");
}

} // namespace

std::string SceneReader::descriptionFile(int sceneID) { return "assets/data/scene-" + std::to_string(sceneID) + ".xml"; }
std::string SceneReader::tileFile(int sceneID) { return "assets/data/scene-" + std::to_string(sceneID) + ".scn"; }
std::string SceneReader::describe(const Scene& scene) { return "scene " + std::to_string(scene.ID) + " (" + scene.name + ")"; }

void SceneReader::load(Scene& scene)
{
    const std::string file = descriptionFile(scene.ID);
    std::optional<std::string> text = fw::Assets::getText(file);
    if (!text) throw DataFileError(file, describe(scene) + ": the scene description is missing or cannot be read");
    const XmlAccess root = XmlAccess::parse(std::move(*text), file);
    read(scene, root, [&scene] { return fw::Assets::getBytes(tileFile(scene.ID)); });
}

void SceneReader::read(Scene& scene, const XmlAccess& root, const TileBytes& tileBytes)
{
    try {
        const int depth = root.attInt("depth");
        scene.sceneWidth = root.attInt("width");
        scene.sceneHeight = root.attInt("height");
        scene.tileWidth = root.attInt("tilew");
        scene.tileHeight = root.attInt("tileh");
        scene.gravityX = root.attFloat("gravx");
        scene.gravityY = root.attFloat("gravy");
        // Sizes the tile grid cannot take end the load here, before any
        // layer is made from them.
        RawLayerReader::gridSize(scene, descriptionFile(scene.ID));
        if (!PhysicsWorld::usableCoordinate(scene.gravityX) || !PhysicsWorld::usableCoordinate(scene.gravityY))
            fail(scene, "gravity (" + root.att("gravx") + ", " + root.att("gravy") +
                            ") is not a pair of numbers the physics world can take");
        scene.animatedTiles.clear();
        scene.actors = readActors(root.node("actors"));
        scene.behaviorValues = ActorTypeReader::readBehaviors(root.node("snippets"));
        const std::string event = root.has("eventsnippetid") ? root.att("eventsnippetid") : "";
        if (!event.empty()) {
            scene.eventID = XmlAccess::toInt(event);
            if (scene.eventID >= 0)
                scene.behaviorValues->set(event, std::make_shared<BehaviorInstance>(scene.eventID, fw::newStringMap()));
        }
        scene.joints = readJoints(scene, root.node("joints").elements());
        scene.regions = readRegions(scene, root.node("regions").elements());
        scene.terrainRegions = readTerrainRegions(scene, root.node("terrainRegions").elements());
        scene.wireframes = readWireframes(scene, root.node("terrain").elements());
        const std::optional<std::vector<uint8_t>> bytes = tileBytes ? tileBytes() : std::nullopt;
        const auto raw = RawLayerReader::readRawLayers(scene, bytes ? &*bytes : nullptr, depth, tileFile(scene.ID));
        scene.layers = readAllLayers(scene, root.node("layers").elements(), raw);
        if (root.hasNode("atlases")) {
            const XmlAccess atlases = root.node("atlases");
            scene.retainsAtlases = atlases.attBool("retainAtlases");
            scene.atlases = scene.retainsAtlases ? std::vector<int>{} : readAtlases(atlases);
        } else {
            scene.retainsAtlases = true;
            scene.atlases.clear();
        }
    } catch (const fw::ScriptError& e) {
        fail(scene, e.what());
    }
}

// ---- actors ----------------------------------------------------------------------

namespace {

// What the behaviours' attributes take, looked up once per behaviour and
// value ID while a scene's actors are read.
class AttributeKinds {
public:
    struct Kind {
        int behaviorID;
        std::string id;
        std::shared_ptr<Attribute> attribute; // null: not one of the behaviour's
        bool list, map;
    };
    const Kind& get(const Behavior& behavior, const std::string& id)
    {
        for (const Kind& k : seen_)
            if (k.behaviorID == behavior.ID && k.id == id) return k;
        auto attribute = behavior.attributes->get(id).tryAs<Attribute>();
        const bool list = attribute && attribute->type == "list", map = attribute && attribute->type == "map";
        seen_.push_back({behavior.ID, id, std::move(attribute), list, map});
        return seen_.back();
    }

private:
    std::vector<Kind> seen_;
};

// The resources placed actors name, looked up once per ID while a scene's
// actors are read.
class PlacedTypes {
public:
    struct Seen {
        int id;
        std::shared_ptr<Resource> resource;
        std::shared_ptr<ActorType> type; // null when the resource is none or not an actor type
    };
    const Seen& get(int id)
    {
        // The type met last first: placed actors of one type often follow
        // each other.
        if (last_ < seen_.size() && seen_[last_].id == id) return seen_[last_];
        for (size_t i = 0; i < seen_.size(); ++i)
            if (seen_[i].id == id) return seen_[last_ = i];
        std::shared_ptr<Resource> r = Data::get()->getResource(id);
        std::shared_ptr<ActorType> type = std::dynamic_pointer_cast<ActorType>(r);
        seen_.push_back({id, std::move(r), std::move(type)});
        return seen_[last_ = seen_.size() - 1];
    }

    // What the placed actors' behaviour values may hold, checked as they are read.
    AttributeKinds kinds;

private:
    std::vector<Seen> seen_;
    size_t last_ = 0;
};

// SceneReader::checkValues, with the owner's text made only for an error.
void checkValuesOf(const fw::StringMapPtr& values, const std::function<std::string()>& owner, AttributeKinds& kinds)
{
    // Security check: a value whose kind its attribute does not take (a
    // text where the behaviour keeps a list or a map, a list or a map where
    // it keeps one value) would only fail once the behaviour starts, and
    // then without naming the file.
    const auto& templates = Data::get()->behaviors;
    for (const auto& [key, entry] : values->entries()) {
        const auto instance = entry.tryAs<BehaviorInstance>();
        if (!instance || !instance->values) continue;
        const auto found = templates.find(instance->behaviorID);
        if (found == templates.end() || !found->second || !found->second->attributes) continue;
        const Behavior& behavior = *found->second;
        for (const auto& [id, value] : instance->values->entries()) {
            const AttributeKinds::Kind& kind = kinds.get(behavior, id);
            const Attribute* attribute = kind.attribute.get();
            if (!attribute) continue; // not one of the behaviour's: ignored when it starts
            const bool list = kind.list, map = kind.map;
            const bool empty = value.isNull() || (value.isString() && value.asString().empty());
            const char* given = value.isArray() ? "a list" : (value.kind() == fw::Kind::StringMap) ? "a map" : "a text";
            const char* wanted = nullptr;
            if (list && !value.isArray() && !empty) wanted = "a list";
            else if (map && !(value.kind() == fw::Kind::StringMap) && !empty) wanted = "a map";
            else if (!list && !map && (value.isArray() || (value.kind() == fw::Kind::StringMap))) wanted = "one value";
            if (wanted)
                throw fw::ScriptError("Invalid Cast: " + owner() + ", behaviour " + std::to_string(behavior.ID) + " (\"" +
                                      behavior.name + "\"), value " + id + " (\"" + attribute->fullName + "\"): " +
                                      given + " where the behaviour keeps " + wanted);
        }
    }
}

// Reads one placed actor and hands its values to `make` (the constructor's
// arguments of an ActorInstance, its type looked up); an actor whose type
// the game data lacks is left out, and `make` is not called.
template <class Make> void readPlaced(const XmlAccess& xml, PlacedTypes& types, Make&& make)
{
    // Every attribute in one walk over the element's, then read in this order.
    enum { Aid, X, Y, Sx, Sy, Z, A, Group, Id, C, Count };
    static constexpr const char* names[Count] = {"aid", "x", "y", "sx", "sy", "z", "a", "group", "id", "c"};
    const char* at[Count];
    xml.values(names, at);
    const auto integer = [&](int i) {
        const char* text = at[i];
        if (!text) xml.required(text, names[i]);
        // Up to nine digits, with an optional minus, read here; any other text
        // as the data files' integers are read.
        const char* d = text + (*text == '-');
        int64_t v = 0;
        int digits = 0;
        for (; digits < 10 && *d >= '0' && *d <= '9'; ++d, ++digits) v = v * 10 + (*d - '0');
        if (*d != 0 || digits == 0 || digits > 9) return XmlAccess::toInt(text);
        return int32_t(*text == '-' ? -v : v);
    };
    const int elementID = integer(Aid);
    const int x = integer(X), y = integer(Y);
    double scaleX = 1, scaleY = 1;
    if (at[Sx]) {
        scaleX = XmlAccess::toFloat(at[Sx]);
        if (at[Sy]) scaleY = XmlAccess::toFloat(at[Sy]);
    }
    const int layerID = integer(Z);
    const int angle = integer(A);
    integer(Group); // required, though the type's group is the one kept
    const int actorID = integer(Id);
    const bool isCustomized = XmlAccess::toBool(xml.required(at[C], names[C]));
    fw::StringMapPtr values = isCustomized ? ActorTypeReader::readBehaviors(xml.node("snippets")) : nullptr;
    // Security check: the scale sizes the actor's body.
    for (const int i : {Sx, Sy})
        if (at[i] && !PhysicsWorld::usableCoordinate(i == Sx ? scaleX : scaleY))
            throw fw::ScriptError("placed actor " + std::to_string(elementID) + " (<" + xml.name() + " aid=\"" +
                                  xml.att("aid") + "\">) " + names[i] + "=\"" + at[i] +
                                  "\" is not a scale the physics world can take");
    if (scaleX == 0 || scaleY == 0) scaleX = scaleY = 1;
    const PlacedTypes::Seen& seen = types.get(actorID);
    const std::shared_ptr<Resource>& resource = seen.resource;
    if (!resource) return;
    std::shared_ptr<ActorType> type = seen.type;
    if (!type)
        throw fw::ScriptError("Invalid Cast: placed actor " + std::to_string(elementID) + " (<" + xml.name() +
                              " aid=\"" + xml.att("aid") + "\">) names resource " + std::to_string(actorID) + " \"" +
                              resource->name + "\" of " + Data::RESOURCE_FILE + ", which is not an actor type");
    if (values)
        checkValuesOf(
            values,
            [&] {
                return "placed actor " + std::to_string(elementID) + " (<" + xml.name() + " aid=\"" + xml.att("aid") +
                       "\">)";
            },
            types.kinds);
    const int typeGroup = type->groupID;
    make(elementID, x, y, scaleX, scaleY, layerID, angle, typeGroup, actorID, std::move(values), isCustomized,
         std::move(type));
}

} // namespace

PlacedActors SceneReader::readActors(const XmlAccess& actors)
{
    PlacedActors out(actors.elementCount());
    PlacedTypes types;
    for (const XmlAccess& e : actors.children())
        readPlaced(e, types, [&out](auto&&... a) { out.add(std::forward<decltype(a)>(a)...); });
    out.finish();
    return out;
}

std::shared_ptr<ActorInstance> SceneReader::readActorInstance(const XmlAccess& xml)
{
    PlacedTypes types;
    std::shared_ptr<ActorInstance> instance;
    readPlaced(xml, types,
               [&instance](auto&&... a) { instance = std::make_shared<ActorInstance>(std::forward<decltype(a)>(a)...); });
    return instance;
}

void SceneReader::checkValues(const fw::StringMapPtr& values, const std::string& owner)
{
    AttributeKinds kinds;
    checkValuesOf(values, [&owner] { return owner; }, kinds);
}

// ---- layers and atlases ----------------------------------------------------------

fw::IntMultiMap<std::shared_ptr<RegularLayer>> SceneReader::readAllLayers(
    Scene& scene, const std::vector<XmlAccess>& children, const fw::IntMultiMap<std::shared_ptr<TileLayer>>& raw)
{
    fw::IntMultiMap<std::shared_ptr<RegularLayer>> out;
    BackgroundReader backgrounds;
    for (const XmlAccess& e : children) {
        const std::string tag = e.name();
        if (tag == "color-bg" || tag == "grad-bg") {
            auto background = std::dynamic_pointer_cast<Background>(backgrounds.read(0, 0, tag, "", e));
            if (!background) throw fw::ScriptError("Invalid Cast");
            scene.colorBackground = background;
            continue;
        }
        const int id = e.attInt("id");
        const std::string name = e.att("name");
        const int order = e.attInt("order");
        const double scrollFactorX = e.attFloat("scrollFactorX");
        const double scrollFactorY = e.attFloat("scrollFactorY");
        const double opacity = e.attFloat("opacity") / 100;
        const std::optional<fw::BlendMode> blend = BlendModes::get(e.att("blendMode"));
        if (tag == "layer") {
            std::shared_ptr<TileLayer> tiles = raw.get(id);
            if (!tiles) {
                const auto [cols, rows] = RawLayerReader::gridSize(scene, descriptionFile(scene.ID));
                tiles = std::make_shared<TileLayer>(id, order, &scene, cols, rows);
            }
            tiles->name = name;
            out.set(id, std::make_shared<Layer>(id, name, order, scrollFactorX, scrollFactorY, opacity, blend, tiles));
        } else if (tag == "background") {
            const int resourceID = e.attInt("rid");
            const bool customScroll = e.attBool("customScrollFactor");
            out.set(id, std::make_shared<BackgroundLayer>(id, name, order, scrollFactorX, scrollFactorY, opacity, blend,
                                                          resourceID, customScroll));
        }
    }
    return out;
}

std::vector<int> SceneReader::readAtlases(const XmlAccess& xml)
{
    std::vector<int> out;
    const std::string members = xml.att("members");
    if (members.empty()) return out;
    const auto& atlases = GameModel::get()->atlases;
    for (const std::string& piece : XmlAccess::split(members, ',')) {
        if (piece.empty()) continue;
        const int id = XmlAccess::toInt(piece);
        auto it = atlases.find(id);
        // An ID the game model lacks stays; loading it does nothing.
        if (it == atlases.end() || !it->second || !it->second->allScenes) out.push_back(id);
    }
    return out;
}

// ---- regions, terrain and joints --------------------------------------------------

std::map<int, std::shared_ptr<RegionDef>> SceneReader::readRegions(Scene& scene,
                                                                   const std::vector<XmlAccess>& children)
{
    std::map<int, std::shared_ptr<RegionDef>> out;
    for (const XmlAccess& e : children) {
        auto region = readRegion(scene, e);
        out[region->ID] = region;
    }
    return out;
}

std::shared_ptr<RegionDef> SceneReader::readRegion(Scene& scene, const XmlAccess& xml)
{
    const double s = Engine::physicsScale;
    // Every attribute in one walk over the element's, then read in this order.
    enum { Type, Id, Name, X, Y, W, H, Rad, Pts, Count };
    static constexpr const char* names[Count] = {"type", "id", "name", "x", "y", "w", "h", "rad", "pts"};
    const char* at[Count];
    xml.values(names, at);
    const std::string_view type = xml.required(at[Type], names[Type]);
    const int id = XmlAccess::toInt(xml.required(at[Id], names[Id]));
    const std::string name(xml.required(at[Name], names[Name]));
    const double x = position(scene, xml, "x", at[X]) / s, y = position(scene, xml, "y", at[Y]) / s;
    scene.shapeList = {};
    std::optional<fw::Rect> bounds;
    if (type == "box" || type == "poly") {
        const double w = number(scene, xml, "w", at[W], Range::Positive);
        const double h = number(scene, xml, "h", at[H], Range::Positive);
        if (Engine::NO_PHYSICS) bounds = fw::Rect{0, 0, w, h};
        else if (type == "poly" && at[Pts]) decomposePolygon(scene, xml, at[Pts], x, y, w, h);
        else if (type == "poly") scene.shapeList.push_back(box(scene, xml, w, h, 1)); // as written, in pixels
        else scene.shapeList.push_back(box(scene, xml, w, h));
    } else {
        const double r = number(scene, xml, "rad", at[Rad], Range::Positive);
        if (Engine::NO_PHYSICS) bounds = fw::Rect{0, 0, 2 * r, 2 * r};
        else scene.shapeList.push_back(circle(scene, xml, r));
    }
    return std::make_shared<RegionDef>(std::move(scene.shapeList), id, name, x, y, 0, bounds);
}

std::map<int, std::shared_ptr<TerrainDef>> SceneReader::readTerrainRegions(Scene& scene,
                                                                          const std::vector<XmlAccess>& children)
{
    std::map<int, std::shared_ptr<TerrainDef>> out;
    for (const XmlAccess& e : children) {
        auto terrain = readTerrainRegion(scene, e);
        out[terrain->ID] = terrain;
    }
    return out;
}

std::shared_ptr<TerrainDef> SceneReader::readTerrainRegion(Scene& scene, const XmlAccess& xml)
{
    const double s = Engine::physicsScale;
    // Every attribute in one walk over the element's, then read in this order.
    enum { Type, Id, Name, Group, X, Y, R, G, B, W, H, Rad, Pts, Count };
    static constexpr const char* names[Count] = {"type", "id", "name", "group", "x",   "y",  "r",
                                                 "g",    "b",  "w",    "h",     "rad", "pts"};
    const char* at[Count];
    xml.values(names, at);
    const auto integer = [&](int i) { return XmlAccess::toInt(xml.required(at[i], names[i])); };
    const std::string_view type = xml.required(at[Type], names[Type]);
    const int id = integer(Id);
    const std::string name(xml.required(at[Name], names[Name]));
    const int group = integer(Group);
    const double x = position(scene, xml, "x", at[X]) / s, y = position(scene, xml, "y", at[Y]) / s;
    const uint32_t r = uint32_t(integer(R)), g = uint32_t(integer(G)), b = uint32_t(integer(B));
    const int fill = int(r << 16 | g << 8 | b);
    scene.shapeList = {};
    if (type == "box") {
        const double w = number(scene, xml, "w", at[W], Range::Positive);
        const double h = number(scene, xml, "h", at[H], Range::Positive);
        scene.shapeList.push_back(box(scene, xml, w, h));
    } else if (type == "poly") {
        const double w = number(scene, xml, "w", at[W], Range::Positive);
        const double h = number(scene, xml, "h", at[H], Range::Positive);
        decomposePolygon(scene, xml, xml.required(at[Pts], names[Pts]), x, y, w, h);
    } else {
        scene.shapeList.push_back(circle(scene, xml, number(scene, xml, "rad", at[Rad], Range::Positive)));
    }
    return std::make_shared<TerrainDef>(std::move(scene.shapeList), id, name, x, y, group, fill);
}

void SceneReader::addPolygon(Scene& scene, const std::vector<fw::Point>& part)
{
    std::vector<std::string> params{std::to_string(part.size())};
    params.reserve(1 + 2 * part.size());
    for (const fw::Point& p : part) {
        params.push_back(fw::formatFloat(p.x));
        params.push_back(fw::formatFloat(p.y));
    }
    DecodedShape decoded =
        SpriteReader::createShape("polyregion", params, scene.currX, scene.currY, scene.currW, scene.currH);
    if (decoded.shape) scene.shapeList.push_back(decoded.shape);
}

std::vector<std::shared_ptr<Wireframe>> SceneReader::readWireframes(Scene& scene,
                                                                    const std::vector<XmlAccess>& children)
{
    std::vector<std::shared_ptr<Wireframe>> out;
    out.reserve(children.size());
    const double s = Engine::physicsScale;
    std::vector<double> numbers;
    for (const XmlAccess& e : children) {
        static constexpr const char* names[] = {"x", "y", "pts"};
        const char* at[3];
        e.values(names, at);
        const double x = position(scene, e, "x", at[0]), y = position(scene, e, "y", at[1]);
        const std::string_view pts = e.required(at[2], "pts");
        if (Engine::NO_PHYSICS) continue;
        XmlAccess::splitNumbers(pts, ',', numbers);
        DecodedShape decoded = SpriteReader::createWireframe(numbers, pts);
        // The outline's edges live in one block that each edge's pointer
        // keeps alive.
        auto block = std::make_shared<std::vector<b2EdgeShape>>(std::move(decoded.edges));
        Wireframe::Shapes edges;
        edges.reserve(block->size());
        for (b2EdgeShape& edge : *block) edges.push_back(std::shared_ptr<b2Shape>(block, &edge));
        out.push_back(std::make_shared<Wireframe>(x / s, y / s, decoded.width, decoded.height, std::move(edges)));
    }
    return out;
}

std::map<int, std::shared_ptr<JointDef>> SceneReader::readJoints(Scene& scene, const std::vector<XmlAccess>& children)
{
    std::map<int, std::shared_ptr<JointDef>> out;
    for (const XmlAccess& e : children)
        if (auto joint = readJoint(scene, e)) out[joint->ID] = joint;
    return out;
}

std::shared_ptr<JointDef> SceneReader::readJoint(Scene& scene, const XmlAccess& xml)
{
    const std::string kind = xml.name();
    auto joint = std::make_shared<JointDef>();
    joint->ID = xml.attInt("id");
    joint->actor1 = xml.attInt("a1");
    joint->actor2 = xml.attInt("a2");
    joint->collideConnected = xml.attBool("collide");
    if (kind == "STICK_JOINT") {
        joint->kind = JointDef::Kind::Stick;
        joint->dampingRatio = physics(scene, xml, "damping", Range::NonNegative);
        joint->frequencyHz = physics(scene, xml, "freq", Range::NonNegative);
        return joint;
    }
    if (kind != "HINGE_JOINT" && kind != "SLIDING_JOINT") {
        fw::trace(fw::Pos{"Scene", __LINE__}, "Error: unsuppported joint type: " + kind);
        return nullptr;
    }
    const bool hinge = kind == "HINGE_JOINT";
    joint->kind = hinge ? JointDef::Kind::Hinge : JointDef::Kind::Sliding;
    joint->enableLimit = xml.attBool("limit");
    joint->enableMotor = xml.attBool("motor");
    joint->lower = physics(scene, xml, "lower");
    joint->upper = physics(scene, xml, "upper");
    joint->maxMotor = physics(scene, xml, hinge ? "torque" : "force", Range::NonNegative);
    joint->motorSpeed = physics(scene, xml, "speed");
    if (!hinge) {
        joint->axisX = physics(scene, xml, "x");
        joint->axisY = physics(scene, xml, "y");
        if (joint->axisX == 0 && joint->axisY == 0) fail(scene, xml.describe() + " has no sliding axis: x and y are 0");
    }
    if (joint->enableLimit && joint->lower > joint->upper)
        fail(scene, xml.describe() + " has a lower limit " + xml.att("lower") + " above its upper limit " +
                        xml.att("upper"));
    return joint;
}

} // namespace brisane
