// The yardstick. It calls SDL itself, because it must owe nothing to the engine that it is compared with.
#include "engine/assets/DiskFile.h"
#include "engine/assets/Xml.h"
#include "tools/bench/Measures.h"

#include <SDL_image.h>

#include <memory>

namespace bench {
namespace {

// The place is in window pixels before panning. The texture is destroyed with the last copy of its
// picture.
struct Picture {
    std::shared_ptr<SDL_Texture> texture;
    SDL_FRect place;
};

// The folder must end in a slash, as file names are appended directly. One factor scales both
// directions, which keeps the proportions: a layout 960 wide gives 1920 / 960 = 2, so x = 100
// lands at 200.
std::vector<Picture> Load(SDL_Renderer* renderer, const std::string& folder) {
    const std::string file = folder + "layout.xml";
    const engine::XmlElement layout = engine::ParseXml(engine::ReadDiskFile(file).value(), file).First("location");
    const float scale = static_cast<float>(screenWidth) / static_cast<float>(layout.IntAttribute("width", 1));
    // This order is also the drawing order: the tiles come first, so the contents of the groups
    // cover them.
    std::vector<engine::XmlElement> entries = layout.All("tile");
    for (const auto& group : layout.All("group"))
        for (const auto& entry : group.Children()) entries.push_back(entry);

    std::vector<Picture> pictures;
    for (const auto& entry : entries) {
        if (entry.AttributeOr("file").empty()) continue;
        const auto scaled = [&](const char* name) { return static_cast<float>(entry.IntAttribute(name, 0)) * scale; };
        SDL_Texture* texture = IMG_LoadTexture(renderer, (folder + entry.AttributeOr("file")).c_str());
        if (!texture) throw std::runtime_error(IMG_GetError());
        pictures.push_back(
            {{texture, &SDL_DestroyTexture}, {scaled("x"), scaled("y"), scaled("width"), scaled("height")}});
    }
    return pictures;
}

void Draw(SDL_Renderer* renderer, const std::vector<Picture>& pictures, int frame) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    for (const auto& [texture, place] : pictures) {
        // A positive pan shifts the pictures up; frame 0 starts 30 pixels up.
        const SDL_FRect panned{place.x, place.y - PanAt(frame), place.w, place.h};
        SDL_RenderCopyF(renderer, texture.get(), nullptr, &panned);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

Measures MeasureBareLoop(const Task& task) {
    // SDL reads this hint when a texture is created, so it must be set before the first Load.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(screenWidth, screenHeight, 0, &window, &renderer) != 0)
        throw std::runtime_error(SDL_GetError());

    std::vector<Picture> pictures;
    const auto loadAndShow = [&](int) {
        // Frees the old textures before loading new ones; holding both sets would raise the peak
        // that "memory" reports.
        pictures.clear();
        pictures = Load(renderer, task.resources + "/Images/" + task.location + "/");
        Draw(renderer, pictures, 0);
    };
    Measures measures;
    loadAndShow(0);
    // Covers the launch of the process, SDL's start, the first load and the first frame.
    measures["start"] = WallTime() - task.launchedAt;
    measures["frame"] = MedianTime(framesTimed, [&](int frame) { Draw(renderer, pictures, frame); });
    measures["load"] = MedianTime(loadsTimed, loadAndShow);
    measures["memory"] = Kilobytes("VmHWM");
    return measures;
}

} // namespace bench
