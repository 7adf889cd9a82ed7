#pragma once
// Reads a scene's description ("assets/data/scene-<ID>.xml") and its binary
// tile layers ("assets/data/scene-<ID>.scn") into the Scene: sizes, gravity,
// placed actors, the scene's behaviour values, joints, regions, terrain
// regions, terrain outlines, layers, the colour background and the atlases.
//
// The root's attributes "depth", "width", "height", "tilew", "tileh", "gravx"
// and "gravy" and its children "actors", "snippets", "joints", "regions",
// "terrainRegions", "terrain" and "layers" are required; "atlases" is not.
// Positions and sizes in the file are pixels; regions, terrain regions and
// outlines keep them in physics units (pixels / Engine::physicsScale), joints
// as written.
//
// Any fault ends the load with a DataFileError naming the file and the
// scene: a missing file, malformed XML, a missing attribute or element, a
// tile or scene size the tile grid cannot take, and sizes, positions and
// joint values the physics library cannot take (sizes must be finite
// numbers above 0). Fields read before the fault keep their new values.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/XmlAccess.h"
#include "engine/models/scene/PlacedActors.h"
#include "framework/display/Point.h"
#include "framework/rt/IntMultiMap.h"

namespace brisane {

class ActorInstance;
struct JointDef;
class RegionDef;
class RegularLayer;
class Scene;
class TerrainDef;
class TileLayer;
class Wireframe;

class SceneReader {
public:
    static std::string descriptionFile(int sceneID);
    static std::string tileFile(int sceneID);
    // "scene <ID> (<name>)", as errors name the scene.
    static std::string describe(const Scene& scene);

    // Reads both files of the scene through the asset access.
    static void load(Scene& scene);
    // Gives the tile-layer file's bytes when the load reaches them (none: no file).
    using TileBytes = std::function<std::optional<std::vector<uint8_t>>()>;
    // Reads a parsed description; the tile layers come from `tileBytes`.
    static void read(Scene& scene, const XmlAccess& root, const TileBytes& tileBytes);

    // The placed actors of an <actors> element, by "aid"; actors whose type
    // the game data lacks are left out.
    static PlacedActors readActors(const XmlAccess& actors);
    static std::shared_ptr<ActorInstance> readActorInstance(const XmlAccess& xml);
    // Throws "Invalid Cast" naming `owner`, the behaviour and the value for
    // a behaviour value whose kind its attribute does not take: a text
    // (other than an empty one) where the behaviour keeps a list or a map,
    // a list or a map where it keeps one value.
    static void checkValues(const fw::StringMapPtr& values, const std::string& owner);
    // The layers by ID, with the tile layers of the binary file; sets the
    // scene's colour background.
    static fw::IntMultiMap<std::shared_ptr<RegularLayer>> readAllLayers(
        Scene& scene, const std::vector<XmlAccess>& children, const fw::IntMultiMap<std::shared_ptr<TileLayer>>& raw);
    // The IDs of "members" that are not all-scenes atlases.
    static std::vector<int> readAtlases(const XmlAccess& xml);

    static std::map<int, std::shared_ptr<RegionDef>> readRegions(Scene& scene, const std::vector<XmlAccess>& children);
    static std::shared_ptr<RegionDef> readRegion(Scene& scene, const XmlAccess& xml);
    static std::map<int, std::shared_ptr<TerrainDef>> readTerrainRegions(Scene& scene,
                                                                        const std::vector<XmlAccess>& children);
    static std::shared_ptr<TerrainDef> readTerrainRegion(Scene& scene, const XmlAccess& xml);
    // One convex part of a polygon region or terrain region, appended to the
    // scene's `shapeList` (pixels in, physics units out).
    static void addPolygon(Scene& scene, const std::vector<fw::Point>& part);
    static std::vector<std::shared_ptr<Wireframe>> readWireframes(Scene& scene,
                                                                  const std::vector<XmlAccess>& children);
    static std::map<int, std::shared_ptr<JointDef>> readJoints(Scene& scene, const std::vector<XmlAccess>& children);
    // A joint of an unsupported kind is traced and gives null.
    static std::shared_ptr<JointDef> readJoint(Scene& scene, const XmlAccess& xml);
};

} // namespace brisane
