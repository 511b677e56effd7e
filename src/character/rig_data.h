#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "character/chibi.h"
#include "character/skin_map.h"
#include "platform/scene/model.h"
#include "platform/scene/object.h"

/// Kills its object at the end of the scope, unless it is released first.
using ScopedObject = std::unique_ptr<Object, decltype(&Chibi::Kill)>;

/// An object and everything under it by name; the first of equal names wins.
class Bones {
public:
    explicit Bones(Object& root);

    /// Null when there is none.
    Object* Find(std::string_view name) const;
    /// Throws when there is none.
    Object& operator[](std::string_view name) const;

private:
    std::map<std::string_view, Object*> byName;
};

/// The kinds of mesh in a person's model, by their names. Template hair counts as brows.
bool IsEye(std::string_view name);
bool IsBrow(std::string_view name);

/// What the figures of one gender share. Lengths are the template's own, once it faces +z.
struct RigData {
    static inline const std::string Dir = "IvfChar/";
    /// The height that a model is scaled to.
    static constexpr float TargetH = 2.15f;
    /// The widest skin texture that is painted.
    static constexpr int TexMax = 512;

    /// Nothing when the model or its skin texture is missing or of no use. A missing bone, or a
    /// texture or a body skin that cannot be read back, is also logged as a warning.
    static std::optional<RigData> Analyse(ModelPtr model, TexturePtr skinTexture);

    ModelPtr src;
    /// Turns the template's toes to +z.
    Quat facing;
    /// Scales the template to `TargetH`.
    float k = 1;
    Landmarks marks;
    /// The surface at the middle of the chest.
    float frontZ = -1;
    float backZ = 1;
    Bounds headB;
    SkinMap skin;
};
