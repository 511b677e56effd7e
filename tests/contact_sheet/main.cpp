#include <fstream>

#include "character/chibi.h"
#include "character/posture.h"
#include "contact_sheet/sheets.h"
#include "platform/canvas/gui.h"
#include "platform/canvas/overlay.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"

// ironvale-sheet SHEET rigged|primitive FILE.png
// Draws figures side by side, for judging the models and the code that dresses and poses them.

namespace {

constexpr int SheetWidth = 2000;
/// Pictures are drawn at twice their size and then halved.
constexpr int Oversampling = 2;
constexpr float FieldOfView = 20;
constexpr float LookingDown = 8;
/// Near the far end of every swing and rep.
constexpr float ShownPhase = 1.3f;
/// How much of the way a figure steps back to bring its leaning chest to the middle.
constexpr float LeanCentring = 0.7f;

/// In heights of the figure.
struct Frame {
    float middle;
    float height;
    /// Of the picture: its height for a width of 1.
    float aspect;
};

Frame FrameOf(Framing framing, bool rig) {
    switch (framing) {
        case Framing::Whole: return {0.5f, 1.15f, 1.7f};
        case Framing::Action: return {0.6f, 1.55f, 1.5f};
        case Framing::Bust: return rig ? Frame{0.68f, 0.7f, 1.4f} : Frame{0.48f, 0.9f, 1.4f};
        case Framing::Head: return rig ? Frame{0.92f, 0.36f, 1} : Frame{0.72f, 0.85f, 1};
        case Framing::Feet: return {0.22f, 0.7f, 1};
    }
    return {};
}

class PhotoBooth {
public:
    PhotoBooth() {
        camera->isMain = true;
        camera->fieldOfView = FieldOfView;
        camera->background = "#c7d9e8"_rgb;
        camera->object->SetLocalRotation(Quat::Euler(LookingDown, 180, 0));

        Light* sun = Object::Create("Sun")->Add<Light>();
        sun->kind = Light::Kind::Directional;
        sun->shadows = Light::Shadows::Soft;
        sun->object->SetLocalRotation(Quat::Euler(40, 205, 0));
        Object::Create("Air")->Add<Atmosphere>();
        Chibi::Part(nullptr, {Shape::Cube, {0, -0.5f, 0}, {60, 1, 60}, "#9aa5b1"_rgb});
    }

    Texture Shoot(const Cell& cell, int width) {
        Chibi* figure = Chibi::Build(nullptr, cell.look);
        figure->object->SetLocalRotation(Quat::Yaw(cell.turn));
        figure->ApplyMuscle(cell.muscle);
        // A step of a whole second arrives at the pose at once.
        figure->phase = ShownPhase - PhaseRate(cell.pose, Chibi::NoInput);
        figure->Animate(cell.pose, 1);
        figure->object->SetPosition(-figure->body->Position().Flat() * LeanCentring);

        const Frame frame = FrameOf(cell.framing, figure->rig);
        Aim(frame, cell.framing == Framing::Whole ? TallestOf(*figure) : figure->Height());
        Screen::Set({width * Oversampling, RoundToInt(width * frame.aspect) * Oversampling});
        Overlay::HandleInput();
        Gui::Label({8, 6, Screen::Size().x, 40}, cell.label, {.size = 28, .color = "#1b1b1b"_rgb});
        renderer.Draw(Overlay::Draw());
        figure->object->Destroy();
        return renderer.ReadPixels().Halved();
    }

private:
    /// Whole figures share one scale, so that their sizes compare.
    static float TallestOf(const Chibi& figure) { return figure.rig ? 2.4f : 3.5f; }

    void Aim(const Frame& frame, float figureHeight) {
        const float distance =
            frame.height * figureHeight / 2 / std::tan(FieldOfView / 2 * Deg2Rad);
        const Vec3 middle = Vec3::Up * (frame.middle * figureHeight);
        camera->object->SetPosition(middle - camera->object->Forward() * distance);
    }

    Window window{Window::Kind::Offscreen, {}};
    Renderer renderer{Renderer::Output::Memory};
    Camera* camera = Object::Create("Camera")->Add<Camera>();
};

Texture Draw(const Sheet& sheet) {
    PhotoBooth booth;
    Texture page;
    for (int row = 0; row < Count(sheet); ++row) {
        for (int column = 0; column < Count(sheet[row]); ++column) {
            const Texture shot = booth.Shoot(sheet[row][column], SheetWidth / Count(sheet[0]));
            if (page.pixels.empty())
                page = Texture(shot.width * Count(sheet[0]), shot.height * Count(sheet));

            const int bottom = page.height - (row + 1) * shot.height;
            for (int y = 0; y < shot.height; ++y) {
                std::copy_n(&shot.pixels[y * shot.width], shot.width,
                            &page.At(column * shot.width, bottom + y));
            }
        }
    }
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto sheets = AllSheets();
    if (arguments.size() != 3 || !sheets.contains(arguments[0]) ||
        (arguments[1] != "rigged" && arguments[1] != "primitive")) {
        fmt::print(stderr, "usage: ironvale-sheet SHEET rigged|primitive FILE.png\nsheets:");
        for (const auto& [name, sheet] : sheets) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return EXIT_FAILURE;
    }

    Chibi::UseRig = arguments[1] == "rigged";
    std::ofstream file(arguments[2], std::ios::binary);
    file << Draw(sheets.at(arguments[0])).EncodePng() << std::flush;
    return file ? EXIT_SUCCESS : EXIT_FAILURE;
}
