#pragma once

#include "engine/platform/DrawList.h"

#include <map>
#include <span>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws quads into a window, and keeps the graphics card's copies of the textures for as long as those live.
class QuadRenderer final {
public:
    /// Throws when the window cannot be drawn into.
    explicit QuadRenderer(SDL_Window* window);
    ~QuadRenderer();
    QuadRenderer(const QuadRenderer&) = delete;

    Vec2 OutputSize() const;
    void Present(const DrawList& picture);
    Pixels Render(const DrawList& picture, Vec2 size);

private:
    /// By texture, material, tone ramp and the number of times that it was halved.
    using UploadKey = std::tuple<const Texture*, Material, const ToneRamp*, int>;
    struct Upload {
        std::weak_ptr<Texture> source;
        /// A ramp at the address of one that is gone is another ramp.
        std::weak_ptr<const ToneRamp> tones;
        std::shared_ptr<SDL_Texture> copy;
    };

    /// The copy for the screen that a quad needs; a glow is drawn from the ordinary copy.
    static UploadKey KeyOf(const Quad& quad);
    void Draw(const DrawList& picture, Vec2 size);
    /// `ahead` holds the quads from this one on.
    SDL_Texture* CopyFor(const Quad& quad, std::span<const Quad> ahead);
    void DecodeTogether(std::span<const Quad> quads);

    SDL_Renderer* renderer;
    /// Colours multiplied by their opacity do not darken at the edges when scaled, but not every renderer blends them.
    bool premultiplied;
    std::map<UploadKey, Upload> uploads;
};

} // namespace engine
