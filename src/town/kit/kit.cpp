/*
 * Turns shapes given in local metres into merged scenery, and makes the objects that the game's
 * rules use. Drawn shapes end in Add, which places them by the current frame and hands them to the
 * scenery; they enter the scene when the kit is destroyed. Signs, points and colliders become
 * objects under the root at once, so their methods apply the frame themselves. Frames nest: each
 * multiplies itself onto the one before and puts that back when it dies, so they must end in
 * reverse order.
 */
#include "town/kit/kit.h"

#include <map>

#include "platform/canvas/font.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/scene/physics.h"
#include "platform/scene/renderers.h"
#include "town/kit/solids.h"
#include "world/fixtures.h"

namespace Town {
namespace {

constexpr float CoatThickness = 0.004f;
/// Low enough for the camera's probe to pass over from a head's height.
constexpr float BlockHeight = 0.9f;
constexpr float FloorThickness = 0.2f;
/// The width of an average bold letter, in ems.
constexpr float LetterWidth = 0.68f;

/// How many sides make something of that radius look round.
int SidesFor(float radius) {
    if (radius < 0.025f) return 3;
    if (radius < 0.055f) return 4;
    if (radius < 0.13f) return 6;
    if (radius < 0.3f) return 8;
    return radius < 1.6f ? 12 : 20;
}

// Two thirds of the sides, but not under 4 unless the near shape has fewer itself: 12 become 8, 6
// become 4, and 3 stay 3, since 2 would enclose nothing.
int DistantSides(int sides) {
    return std::max(sides * 2 / 3, std::min(sides, 4));
}

/// Open at both ends, of radius and height 1.
Mesh Tube(int sides) {
    constexpr Vec2 Profile[] = {{1, 0}, {1, 1}};
    return Solids::Lathe(Profile, sides);
}

Mesh Cylinder(int sides) {
    constexpr Vec2 Profile[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return Solids::Lathe(Profile, sides);
}

/// A round shape that is made once for each number of sides.
template <Mesh (*Make)(int sides)>
Part Round(int sides, Paint paint) {
    // Each Make has its own store, which all kits share: the rods of 6 sides need just two
    // cylinders, of 6 and 4 sides.
    static std::map<int, Mesh> made;
    for (const int count : {sides, DistantSides(sides)}) {
        if (!made.contains(count)) made[count] = Make(count);
    }
    return {made[sides], made[DistantSides(sides)], paint};
}

Part Cube(Paint paint) {
    static const Mesh cube = Solids::Box(Vec3::One, 0);
    return {cube, cube, paint};
}

Matrix Moved(Vec3 position) {
    return {.origin = position};
}

/// Stands at `from` with its y axis reaching `to`.
Matrix Along(Vec3 from, Vec3 to, float girth) {
    const Vec3 y = (to - from).Normalized();
    // A direction close to x takes Up as its helper, because its cross product with Right would
    // shrink towards zero and leave no usable side axis.
    const Vec3 x = Cross(y, std::abs(y.x) > 0.9f ? Vec3::Up : Vec3::Right).Normalized();
    // The y axis keeps its full length, so a shape of height 1 spans the whole way, while `girth`
    // scales only the other two.
    return {x * girth, to - from, Cross(x, y) * girth, from};
}

/// Corners around the origin of the xy plane, clockwise from the top as seen from -z.
Vec3 Clockwise(int corner, int corners) {
    // Corner 0 is the top, and corner 1 of 4 gives (1, 0, 0).
    const float angle = 2 * Pi * corner / corners;
    return {std::sin(angle), std::cos(angle), 0};
}

}  // namespace

Object& Group(std::string name, Object& parent, Vec3 position) {
    Object& group = *Object::Create(std::move(name), &parent);
    group.layer = parent.layer;
    group.SetLocalPosition(position);
    return group;
}

Kit::Frame::Frame(Kit& kit, const Matrix& local) : kit(kit), outer(kit.frame) {
    // The local matrix goes on the right, so it acts inside the outer frame: x 2 in a frame moved
    // to x 5 ends at 7.
    kit.frame = outer * local;
}

Kit::Frame Kit::At(Spot spot, float scale) {
    return {*this,
            Matrix::Compose({spot.x, spot.y, spot.z}, Quat::Yaw(spot.yaw), Vec3::One * scale)};
}

Kit::Frame Kit::Turned(Vec3 position, Vec3 euler) {
    return {*this, Matrix::Compose(position, Quat::Euler(euler))};
}

void Kit::Box(Vec3 foot, Vec3 size, Paint paint) {
    Add(Cube(paint), Matrix::Compose(foot + Vec3::Up * (size.y / 2), {}, size));
}

void Kit::Box(Area area, float bottom, float height, Paint paint) {
    Box(area.Center(bottom), {area.Width(), height, area.Depth()}, paint);
}

void Kit::Soft(Vec3 foot, Vec3 size, Paint paint, float bevel) {
    // Opposite bevels together take at most 0.9 of the thinnest side, so they can't meet. A board
    // 0.1 thick gets 0.045 instead of the default 0.06.
    const float widest = std::min({size.x, size.y, size.z}) * 0.45f;
    Add({Solids::Box(size, std::min(bevel, widest)), Solids::Box(size, 0), paint},
        Moved(foot + Vec3::Up * (size.y / 2)));
}

void Kit::Blob(Vec3 center, Vec3 radii, Paint paint) {
    // The cap of 1 keeps even a huge blob at 12 sides; a radius of 0.2 counts as 0.12 and gets 6.
    const int sides = SidesFor(std::min(std::max({radii.x, radii.y, radii.z}) * 0.6f, 1.0f));
    Add(Round<Solids::Ball>(sides, paint), Matrix::Compose(center, {}, radii));
}

void Kit::Clump(Vec3 center, Vec3 radii, Paint paint) {
    // The unit shape is spun before the radii stretch it, so the stretch stays along the frame's
    // axes. This draws two numbers from the kit's chance, so one clump more or less changes what
    // is picked at random after it.
    const Matrix spun = Matrix::Compose({}, Quat::Euler(Range(-25, 25), Range(0, 360), 0));
    Add(Round<Solids::Clump>(radii.x < 0.7f ? 6 : 8, paint),
        Matrix::Compose(center, {}, radii) * spun);
}

void Kit::Lathe(Vec3 foot, std::initializer_list<Vec2> profile, Paint paint, int sides) {
    float radius = 0;
    for (const Vec2 point : profile) radius = std::max(radius, point.x);
    if (sides == 0) sides = SidesFor(radius);
    Add({Solids::Lathe(profile, sides), Solids::Lathe(profile, DistantSides(sides)), paint},
        Moved(foot));
}

void Kit::Drum(Vec3 foot, float radius, float height, Paint paint) {
    Rod(foot, foot + Vec3::Up * height, radius, paint);
}

void Kit::Rod(Vec3 from, Vec3 to, float radius, Paint paint) {
    Add(Round<Cylinder>(SidesFor(radius), paint), Along(from, to, radius));
}

void Kit::Pipe(std::initializer_list<Vec3> points, float radius, Paint paint) {
    // Needs at least one point, since the end test looks one ahead; a single point draws nothing.
    for (const Vec3* from = points.begin(); from + 1 != points.end(); ++from) {
        // Each stretch runs a little into the next, which closes the bend.
        const Vec3 overlap = (from[1] - from[0]).Normalized() * (radius / 2);
        Add(Round<Tube>(SidesFor(radius), paint),
            Along(from[0] - overlap, from[1] + overlap, radius));
    }
}

void Kit::Beam(Vec3 from, Vec3 to, float thickness, Paint paint) {
    // Along starts at the foot but the cube is centred on its origin, hence the shift by half a
    // length.
    Add(Cube(paint), Along(from, to, thickness) * Moved({0, 0.5f, 0}));
}

void Kit::Wheel(Vec3 center, float radius, float width, Paint paint) {
    const Vec3 half = Vec3::Right * (width / 2);
    Rod(center - half, center + half, radius, paint);
}

void Kit::Fan(const std::vector<Vec3>& corners, Paint paint) {
    const Mesh polygon = Solids::Polygon(corners);
    Add({polygon, polygon, paint}, {});
}

void Kit::Decal(const std::vector<Vec3>& corners, Paint paint) {
    const Mesh polygon = Solids::Polygon(corners);
    Add({.near = polygon, .distant = polygon, .paint = paint, .castsShadow = false}, {});
}

void Kit::Face(std::initializer_list<Vec3> corners, Paint paint) {
    Fan(corners, paint);
}

void Kit::Sheet(std::initializer_list<Vec3> corners, Paint paint) {
    Fan(corners, paint);
    // The same corners backwards run clockwise from the other side, which makes that side visible
    // too.
    Fan({std::rbegin(corners), std::rend(corners)}, paint);
}

void Kit::Panel(Vec3 center, Vec2 size, Paint paint) {
    const Vec3 right{size.x / 2, 0, 0};
    const Vec3 up{0, size.y / 2, 0};
    Decal({center - right - up, center - right + up, center + right + up, center + right - up},
          paint);
}

void Kit::Dot(Vec3 center, float radius, Paint paint) {
    // Flat rims show their corners more, so they get extra sides: a radius of 0.1 counts as 0.15,
    // for 8 sides, and ends with 12.
    const int sides = SidesFor(radius * 1.5f) * 3 / 2;
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(center + Clockwise(i, sides) * radius);
    Decal(corners, paint);
}

void Kit::Star(Vec3 center, float radius, Paint paint) {
    // The middle comes first, then tips and notches in turn. The eleventh rim point repeats the
    // first, which closes the ring.
    std::vector<Vec3> corners{center};
    for (int i = 0; i <= 10; ++i) {
        corners.push_back(center + Clockwise(i, 10) * (i % 2 ? radius * 0.39f : radius));
    }
    Decal(corners, paint);
}

Kit::Frame Kit::Flat(Vec2 center, int coat) {
    // Each coat lies 4 mm above the one below, so that they don't flicker through each other.
    return Turned({center.x, coat * CoatThickness, center.y}, {90, 0, 0});
}

void Kit::Ground(Area area, Paint paint, int coat) {
    // The frame needs a name: a bare temporary would end with this statement and leave the panel
    // upright.
    const Frame flat = Flat({area.Center().x, area.Center().z}, coat);
    Panel({}, {area.Width(), area.Depth()}, paint);
}

void Kit::Outline(Area area, float width, Paint paint, int coat) {
    const Vec3 middle = area.Center();
    for (const float x : {area.west, area.east})
        Ground(Area::At(x, middle.z, width, area.Depth()), paint, coat);
    // The lines are centred on the area's edges, so these two are longer by one width to fill the
    // corners: 10 by 6 with lines of 0.2 gives strips of 10.2.
    for (const float z : {area.south, area.north})
        Ground(Area::At(middle.x, z, area.Width() + width, width), paint, coat);
}

void Kit::Patch(Vec2 center, float radius, Paint paint, int coat) {
    const Frame flat = Flat(center, coat);
    Dot({}, radius, paint);
}

void Kit::Text(Vec3 center, Vec2 box, std::string_view text, Color color) {
    const std::vector<std::string> lines = Split(text, '\n');
    // Starts at 1 so that an empty text doesn't divide by zero below.
    int longest = 1;
    for (const std::string& line : lines) longest = std::max(longest, CharCount(line));

    Object& object = Group("Chu", root, frame.Point(center));
    object.SetLocalRotation(Quat::Look(frame.z, frame.y));
    TextMesh& sign = *object.Add<TextMesh>();
    sign.text = text;
    sign.color = color;
    // The tighter of width and height decides. The object isn't scaled by the frame, so the
    // frame's scale goes into the letter size.
    sign.size = frame.y.Length() * std::min(box.x / (longest * LetterWidth),
                                            box.y / (Count(lines) * Font::LineHeight));
}

Object& Kit::Point(std::string name, Spot spot, Object* parent) {
    Object& point = Group(std::move(name), root, frame.Point({spot.x, spot.y, spot.z}));
    point.SetLocalRotation(Quat::Look(frame.z) * Quat::Yaw(spot.yaw));
    if (parent) point.AttachTo(parent);
    return point;
}

Object& Kit::Solid(std::string name, const Bounds& box) {
    // The object gets no rotation, so its collider stays square to the root's axes even when the
    // frame is turned.
    const Bounds placed = box.Transformed(frame);
    Object& object = Group(std::move(name), root, placed.center);
    object.Add<BoxCollider>(Vec3::Zero, placed.Size());
    return object;
}

void Kit::Floor(Area area) {
    // The centre is half a thickness down, which puts the top exactly at height 0.
    Solid(FloorPrefix, Bounds::OfSize(area.Center(-FloorThickness / 2),
                                      {area.Width(), FloorThickness, area.Depth()}));
}

void Kit::Block(Area area) {
    // Undoes the frame's scale, which Solid applies again: at a scale of 2 it passes 0.45, which
    // ends as 0.9.
    Barrier(area, BlockHeight / frame.y.Length());
}

void Kit::Barrier(Area area, float height) {
    Solid("Vat can", area.Raised(height)).Add<NavObstacle>();
}

Bounds Kit::InWorld(Area area) const {
    // Unlike Solid, whose objects hang under the root, this has to apply the root's own placement
    // as well.
    return area.Raised(1).Transformed(root.LocalToWorld() * frame);
}

}  // namespace Town
