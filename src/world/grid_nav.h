#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

/// The floor plan as a grid of cells, and the ways across it. Until it is built, everywhere is
/// walkable and every path is straight.
class GridNav : public Component {
public:
    /// Null in a scene without a grid.
    static inline Ref<GridNav> I;

    struct Cell {
        int x = 0;
        int y = 0;

        bool operator==(const Cell&) const = default;
    };

    void OnCreate() override { I = this; }

    /// From the floors and obstacles that are active now.
    void Build();
    /// After `Build`: blocks every cell that no walk from one of these points reaches. Whoever was
    /// sent to such a pocket between the furniture would walk through it, and be shut in.
    void ClosePockets(const std::vector<Vec3>& entrances);

    /// The nearest border cell for a point outside the grid.
    Cell CellOf(Vec3 p) const;
    Vec3 Center(int index) const;
    bool Free(int x, int y) const;
    bool Walkable(Vec3 p) const;
    /// The point itself when it is walkable, or when nothing near it is.
    Vec3 NearestWalkable(Vec3 p) const;
    bool LineFree(Vec3 a, Vec3 b) const;
    /// A walk leads from near the one to near the other. True until the pockets are closed.
    bool Joined(Vec3 a, Vec3 b) const;

    /// The points to walk, never none. The last is the walkable point nearest to the target; it is
    /// the only one when there is no way there.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    /// Corners of the grid, as world x and z.
    Vec2 min{-214, -62};
    Vec2 max{196, 34};
    float cell = 0.5f;
    /// Kept free around every obstacle.
    float clearance = 0.35f;

private:
    /// Cells by their estimated cost. Its handling of equal keys decides between equal paths, so
    /// it is our own and the same everywhere.
    class MinHeap {
    public:
        int Count() const { return static_cast<int>(items.size()); }
        void Push(int item, float key);
        int Pop();

    private:
        void Swap(int a, int b);

        std::vector<int> items;
        std::vector<float> keys;
    };

    /// What a search knows of a cell. Searches never clear these: `stamp` tells whose it is.
    struct Visit {
        float g = 0;
        int parent = -1;
        int stamp = 0;
        bool closed = false;
    };

    bool Built() const { return !blocked.empty(); }
    int IndexOf(Cell c) const { return c.x + c.y * w; }
    Cell Clamped(int x, int y) const;
    void Fill(Cell first, Cell last, bool block);
    void OpenFloor(const Bounds& floor);
    void Flood(Cell from, int island);
    bool Search(Cell start, Cell goal);
    void Expand(int index, Cell goal, MinHeap& open);
    std::vector<Vec3> Smooth(Vec3 from, const std::vector<Vec3>& points) const;

    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> blocked;
    /// By cell, from 1 on: which of the parts that no walk joins it lies in.
    std::vector<std::uint8_t> islands;
    std::vector<Visit> visits;
    int curStamp = 0;
};

/// The scene's grid; in a scene without one, a grid that is never built.
GridNav& Nav();
