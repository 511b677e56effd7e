#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "town/kit/scenery.h"

namespace Town {

/// Where something stands on the plan. At a yaw of 0 a prop faces -z, towards the camera; a person,
/// like any object of the scene, faces the other way.
struct Spot {
    float x = 0;
    float z = 0;
    float yaw = 0;
    float y = 0;
};

/// The yaws at which a prop faces each way.
inline constexpr float South = 0;
inline constexpr float West = 90;
inline constexpr float North = 180;
inline constexpr float East = -90;

/// A rectangle of the plan, from its south-west to its north-east corner.
struct Area {
    float west = 0;
    float south = 0;
    float east = 0;
    float north = 0;

    /// By its middle and its size.
    static constexpr Area At(float x, float z, float width, float depth) {
        return {x - width / 2, z - depth / 2, x + width / 2, z + depth / 2};
    }

    static constexpr Area Around(float width, float depth) { return At(0, 0, width, depth); }

    constexpr float Width() const { return east - west; }
    constexpr float Depth() const { return north - south; }
    constexpr Vec3 Center(float y = 0) const { return {(west + east) / 2, y, (south + north) / 2}; }
    constexpr Area Grown(float by) const { return {west - by, south - by, east + by, north + by}; }
    constexpr Bounds Raised(float height) const {
        return Bounds::Between({west, 0, south}, {east, height, north});
    }
};

/// Both signs, for what comes in pairs.
inline constexpr float Sides[] = {-1, 1};

/// Models under one object, in metres and degrees. What is drawn is merged into a few meshes when
/// the kit goes out of scope.
class Kit {
public:
    /// Moves the origin of everything that is made while it lives.
    class [[nodiscard]] Frame {
    public:
        Frame(Kit& kit, const Matrix& local);
        Frame(const Frame&) = delete;
        ~Frame() { kit.frame = outer; }

    private:
        Kit& kit;
        Matrix outer;
    };

    explicit Kit(Object& root, const SceneryOptions& options = {}) : root(root), scenery(options) {}
    Kit(const Kit&) = delete;
    ~Kit() { scenery.Bake(root); }

    Frame At(Spot spot, float scale = 1);
    Frame Turned(Vec3 position, Vec3 euler);

    // Solids. A `foot` is the middle of the underside.

    void Box(Vec3 foot, Vec3 size, Paint paint);
    void Box(Area area, float bottom, float height, Paint paint);
    /// With rounded edges.
    void Soft(Vec3 foot, Vec3 size, Paint paint, float bevel = 0.06f);
    void Ball(Vec3 center, float radius, Paint paint) { Blob(center, Vec3::One * radius, paint); }
    void Blob(Vec3 center, Vec3 radii, Paint paint);
    /// Faceted, as foliage and rocks are.
    void Clump(Vec3 center, Vec3 radii, Paint paint);
    /// A profile of (radius, height) from the bottom up. Without `sides`, its size decides them.
    void Lathe(Vec3 foot, std::initializer_list<Vec2> profile, Paint paint, int sides = 0);
    /// Upright, with a lid.
    void Drum(Vec3 foot, float radius, float height, Paint paint);
    /// Closed at both ends.
    void Rod(Vec3 from, Vec3 to, float radius, Paint paint);
    /// Open at both ends, and straight from each point to the next.
    void Pipe(std::initializer_list<Vec3> points, float radius, Paint paint);
    /// Of square section.
    void Beam(Vec3 from, Vec3 to, float thickness, Paint paint);
    /// A wheel or a weight plate on an axle along x.
    void Wheel(Vec3 center, float radius, float width, Paint paint);

    // Flat things.

    /// Seen from the side where its corners run clockwise.
    void Face(std::initializer_list<Vec3> corners, Paint paint);
    /// Seen from both sides.
    void Sheet(std::initializer_list<Vec3> corners, Paint paint);
    /// These three stand upright, face -z and cast no shadow.
    void Panel(Vec3 center, Vec2 size, Paint paint);
    void Dot(Vec3 center, float radius, Paint paint);
    void Star(Vec3 center, float radius, Paint paint);
    /// These three lie on the ground; a higher coat covers a lower one.
    void Ground(Area area, Paint paint, int coat = 0);
    void Outline(Area area, float width, Paint paint, int coat);
    void Patch(Vec2 center, float radius, Paint paint, int coat);
    /// Lays what is then drawn upright on the ground, with its top to the north.
    Frame Flat(Vec2 center, int coat);
    /// Read from -z, as large as fits the box.
    void Text(Vec3 center, Vec2 box, std::string_view text, Color color);

    // What the game's rules see.

    /// A new object that faces +z at a yaw of 0, under the kit's own unless another is given.
    Object& Point(std::string name, Spot spot, Object* parent = nullptr);
    void Floor(Area area);
    /// Keeps people out; the camera passes over it.
    void Block(Area area);
    /// Keeps people and the camera out.
    void Barrier(Area area, float height);
    Bounds InWorld(Area area) const;

    // Variety that is the same on every run.

    float Range(float low, float high) { return Lerp(low, high, chance.NextFloat()); }
    int Roll(int sides) { return chance.Next(sides); }
    const auto& Pick(const auto& list) { return list[Roll(static_cast<int>(std::size(list)))]; }

private:
    void Add(const Part& part, const Matrix& local) { scenery.Add(part, frame * local); }
    void Fan(const std::vector<Vec3>& corners, Paint paint);
    /// A fan that casts no shadow.
    void Decal(const std::vector<Vec3>& corners, Paint paint);
    Object& Solid(std::string name, const Bounds& box);

    Object& root;
    Scenery scenery;
    Matrix frame;
    SeededRandom chance{7};
};

/// A new object on its parent's layer.
Object& Group(std::string name, Object& parent, Vec3 position = {});

}  // namespace Town
