#include "engine/render/Renderer.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Blend.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cctype>
#include <cmath>
#include <future>
#include <map>

#ifdef __linux__
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace jade {
namespace {

template <auto free>
struct Freed {
    void operator()(auto* handle) const { free(handle); }
};
using SdlTexture = std::unique_ptr<SDL_Texture, Freed<SDL_DestroyTexture>>;
using SdlSurface = std::unique_ptr<SDL_Surface, Freed<SDL_FreeSurface>>;

/// How a rectangle of a texture is to be read for drawing it upright. SDL has no shaders, so grey is a copy.
/// And in software only a rectangle that lies as it does in its texture is put on the screen as it is, so
/// there a frame that a sheet stores mirrored or turned is drawn from a copy of that frame alone.
struct Form {
    bool grey = false;
    bool transposed = false;
    bool mirroredX = false;
    bool mirroredY = false;

    /// Where a point of a texture of the given size lies in this form of it.
    Vec2 place(Vec2 texel, Vec2 size) const {
        if (mirroredX) texel.x = size.x - texel.x;
        if (mirroredY) texel.y = size.y - texel.y;
        return transposed ? Vec2(texel.y, texel.x) : texel;
    }
    /// The size of a texture in this form.
    SDL_Point sideways(int width, int height) const {
        return transposed ? SDL_Point{height, width} : SDL_Point{width, height};
    }
    bool isPlain() const { return *this == Form(); }
    int bits() const { return grey | transposed << 1 | mirroredX << 2 | mirroredY << 3; }
    auto operator<=>(const Form&) const = default;
};

bool isUpright(const Quad& quad) {
    const auto& c = quad.corners;
    return c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
}

/// The same quad, with each corner renamed to the one before it. That makes one that is turned by a quarter
/// upright; SDL's software renderer would draw it unturned.
Quad withCornersShifted(Quad quad) {
    std::ranges::rotate(quad.corners, quad.corners.begin() + 1);
    std::ranges::rotate(quad.texels, quad.texels.begin() + 1);
    return quad;
}

/// The form in which an upright quad's texels run the same way as its pixels.
Form straightForm(const Quad& quad, bool grey) {
    const Vec2 right = (quad.texels[2] - quad.texels[1]) * (quad.corners[2].x - quad.corners[1].x);
    const Vec2 down = (quad.texels[0] - quad.texels[1]) * (quad.corners[0].y - quad.corners[1].y);
    const Vec2 direction = right + down;
    return {grey, right.x == 0 && right.y != 0, direction.x < 0, direction.y < 0};
}

std::uint32_t greyed(std::uint32_t pixel) {
    const std::uint32_t brightness =
        (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
    return (pixel & 0xff000000) | brightness * 0x010101;
}

SDL_Color toBytes(Color color) {
    const auto byte = [](float value) {
        return static_cast<Uint8>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect toPixels(Vec2 a, Vec2 b) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = whole(std::min(a.x, b.x)), top = whole(std::min(a.y, b.y));
    return {left, top, whole(std::max(a.x, b.x)) - left, whole(std::max(a.y, b.y)) - top};
}

/// SDL stretches all of a picture before it clips any, which for the darkness around a hero is many screens'
/// worth. Cutting first may shift the picture by half a texel, so it is done only where it saves much.
void cutOffHidden(SDL_Rect& source, SDL_Rect& target, const SDL_Rect& clip) {
    constexpr std::int64_t muchHidden = 512 * 512;
    SDL_Rect seen;
    if (!SDL_IntersectRect(&target, &clip, &seen)) return;
    if (std::int64_t{target.w} * target.h - std::int64_t{seen.w} * seen.h < muchHidden) return;

    const Vec2 texelsPerPixel = Vec2(source.w, source.h) / Vec2(target.w, target.h);
    const Vec2 first = Vec2(source.x, source.y) + Vec2(seen.x - target.x, seen.y - target.y) * texelsPerPixel;
    const SDL_Rect cut = toPixels(first, first + Vec2(seen.w, seen.h) * texelsPerPixel);
    if (SDL_RectEmpty(&cut)) return;
    source = cut;
    target = seen;
}

/// Rows of pixels that lie `stride` pixels apart.
struct Pixels {
    const std::uint32_t* first = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    static Pixels of(const Bitmap& bitmap) {
        return {bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width};
    }
    const std::uint32_t* at(int x, int y) const { return first + y * stride + x; }
};

/// A rectangle of a picture as it lies in a form of it, `area` being in the form's own pixels.
Bitmap inForm(const Pixels& picture, Form form, const SDL_Rect& area) {
    // How far apart in the picture lie neighbours of the form, across and down.
    const std::ptrdiff_t sideways = form.mirroredX ? -1 : 1;
    const std::ptrdiff_t upright = form.mirroredY ? -picture.stride : picture.stride;
    const std::ptrdiff_t across = form.transposed ? upright : sideways;
    const std::ptrdiff_t down = form.transposed ? sideways : upright;
    const std::uint32_t* corner =
        picture.at(form.mirroredX ? picture.width - 1 : 0, form.mirroredY ? picture.height - 1 : 0);
    const std::uint32_t* first = corner + area.x * across + area.y * down;

    Bitmap result(area.w, area.h);
    for (int y = 0; y < area.h; ++y) {
        std::uint32_t* to = &result.at(0, y);
        const std::uint32_t* from = first + y * down;
        if (across == 1)
            std::copy_n(from, area.w, to);
        else
            for (int x = 0; x < area.w; ++x) to[x] = from[x * across];
        if (form.grey) std::ranges::transform(to, to + area.w, to, greyed);
    }
    return result;
}

/// The pixels of a streaming texture that SDL keeps in memory, to read while this lives. In software
/// they are the texture's own, not a copy.
class Locked {
public:
    explicit Locked(SDL_Texture* texture) {
        void* first = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture, nullptr, &first, &pitch) != 0) return;
        texture_ = texture;
        SDL_QueryTexture(texture, nullptr, nullptr, &pixels_.width, &pixels_.height);
        pixels_.first = static_cast<const std::uint32_t*>(first);
        pixels_.stride = pitch / 4;
    }
    ~Locked() {
        if (texture_) SDL_UnlockTexture(texture_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    /// Empty when the texture could not be read.
    const Pixels& pixels() const { return pixels_; }

private:
    SDL_Texture* texture_ = nullptr;
    Pixels pixels_;
};

constexpr Uint32 rendererFlags = SDL_RENDERER_PRESENTVSYNC;

/// What OpenGL calls itself on a hidden window of its own; empty when there is none.
std::string openGlName() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        if (const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const GLubyte* renderer = getString(GL_RENDERER))
                name = reinterpret_cast<const char*>(renderer);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

/// The same, asked by a child process that starts SDL's video for itself. Empty too when it fails or takes
/// more than a few seconds.
std::string openGlNameApart() {
#ifdef __linux__
    int ends[2];
    if (SDL_WasInit(SDL_INIT_VIDEO) || pipe2(ends, O_CLOEXEC) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string name = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? openGlName() : "";
        [[maybe_unused]] const auto written = write(ends[1], name.data(), name.size());
        _exit(0);
    }
    close(ends[1]);
    std::string name;
    constexpr int patienceMs = 5000;
    for (pollfd wanted{.fd = ends[0], .events = POLLIN}; child > 0 && poll(&wanted, 1, patienceMs) > 0;) {
        char part[256];
        const ssize_t count = read(ends[0], part, sizeof part);
        if (count <= 0) break;
        name.append(part, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return name;
#else
    return "";
#endif
}

/// The renderer that SDL tries first for a window, which is the one that it picks wherever that works.
PickedRenderer sdlsPick() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) != 0 || std::string_view(info.name) == "software") continue;
        PickedRenderer picked{.name = info.name,
                              .isAccelerated = bool(info.flags & SDL_RENDERER_ACCELERATED)};
        if (picked.name.starts_with("opengl")) picked.openGl = openGlNameApart();
        return picked;
    }
    return {.name = "software"};
}

int driverNamed(std::string_view name) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == name)
            return index;
    return -1;
}

SDL_Renderer* createFor(SDL_Window* window, const RendererChoice& choice) {
    if (choice.isSoftware) {
        // Else SDL would bring the window's own pixels to the screen through the same OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* software = SDL_CreateRenderer(window, driverNamed("software"), rendererFlags))
            return software;
    }
    return SDL_CreateRenderer(window, -1, rendererFlags);
}

} // namespace

std::string reasonForSoftware(const PickedRenderer& picked) {
    if (picked.name == "software") return "";
    if (!picked.isAccelerated) return fmt::format("SDL's {} renderer is not accelerated", picked.name);
    std::string openGl = picked.openGl;
    std::ranges::transform(openGl, openGl.begin(), [](unsigned char c) { return std::tolower(c); });
    // Mesa's rasterisers on the processor; the oldest of them calls itself by what it is.
    for (const std::string_view rasterizer : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (openGl.find(rasterizer) != std::string::npos)
            return fmt::format("SDL's {} renderer would draw on {}, which rasterises on the processor",
                               picked.name, picked.openGl);
    return "";
}

RendererChoice chooseRenderer() {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
        return {.why = fmt::format("as {} asks", SDL_HINT_RENDER_DRIVER)};
    const PickedRenderer picked = sdlsPick();
    if (std::string reason = reasonForSoftware(picked); !reason.empty())
        return {.isSoftware = true, .why = "since " + reason};
    return {.why = picked.openGl.empty() ? "as SDL picks" : "on " + picked.openGl};
}

class Renderer::Impl {
public:
    Impl(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
        setUp();
    }

    Impl(SDL_Window* window, const RendererChoice& choice)
        : window_(window), sdl_(createFor(window, choice)) {
        setUp();
        Log::info("drawing with {}, {}", name(), choice.why);
    }

    SDL_Renderer* sdl() const { return sdl_.get(); }

    std::string name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl(), &info);
        return info.name ? info.name : "";
    }

    SDL_Point size() const {
        SDL_Point size{};
        SDL_GetRendererOutputSize(sdl(), &size.x, &size.y);
        return size;
    }

    /// With `isOnce`, the list will not be drawn again, and each picture is let go once its last quad has
    /// been drawn: the map window's picture of a city draws twenty pieces of its ground, some 320 MB when all
    /// of them are held at once.
    void draw(const DrawList& list, bool isOnce = false) {
        ++frame_;
        std::erase_if(uploads_, [&](const auto& entry) {
            const Upload& upload = entry.second;
            return upload.source.expired() ||
                   frame_ - upload.lastUsed > (upload.isBig ? bigFramesKeptUnused : framesKeptUnused);
        });
        for (auto& [key, upload] : uploads_)
            std::erase_if(upload.copies, [this](const auto& copy) {
                return frame_ - copy.second.lastUsed > copiesKeptUnused;
            });
        screen_ = screen();
        if (screen_ && SDL_MUSTLOCK(screen_) && SDL_LockSurface(screen_) != 0) screen_ = nullptr;
        const std::vector<const Texture*> decodedAhead = decodeNewPictures(list);
        if (screen_) {
            for (int y = 0; y < screen_->h; ++y) std::ranges::fill(screenRow(y), blackPixel);
        } else {
            SDL_RenderSetClipRect(sdl(), nullptr);
            SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
            SDL_RenderClear(sdl());
        }
        const std::vector<std::vector<const Texture*>> lastDrawn =
            isOnce ? lastDrawnIn(list) : std::vector<std::vector<const Texture*>>{};
        for (std::size_t index = 0; index < list.batches().size(); ++index) {
            const DrawList::Batch& batch = list.batches()[index];
            SDL_Rect clip = toPixels(batch.clip.min, batch.clip.max);
            if (screen_) {
                const SDL_Rect all{0, 0, screen_->w, screen_->h};
                SDL_IntersectRect(&clip, &all, &clip);
            }
            if (!SDL_RectEmpty(&clip)) {
                if (screen_)
                    for (const Quad& quad : list.quads(batch)) drawDirectly(quad, batch.grey, clip);
                else
                    drawGeometry(list.quads(batch), batch.grey, clip);
            }
            if (isOnce)
                for (const Texture* texture : lastDrawn[index]) forget(*texture);
        }
        SDL_RenderFlush(sdl());
        if (screen_ && SDL_MUSTLOCK(screen_)) SDL_UnlockSurface(screen_);
        // What was decoded for nothing, as a picture that lay outside every clip, is not kept.
        for (const Texture* texture : decodedAhead) texture->dropPixels();
    }

private:
    static constexpr std::int64_t framesKeptUnused = 60 * 60;
    /// A picture of a screen's size or more goes sooner. The login's and the role's are tens of megabytes in
    /// all, and the world shows none of them.
    static constexpr std::int64_t bigFramesKeptUnused = 2 * 60;
    static constexpr std::int64_t bigPixels = 1024 * 1024;
    /// A copy is as big as it looks on the screen, and one that grows or shrinks is new in each frame, so
    /// copies go soon after they were last drawn. An animation's frame is drawn in several in a row.
    static constexpr std::int64_t copiesKeptUnused = 3;
    /// Larger ones are left to SDL, which stretches and tints them afresh each time.
    static constexpr std::int64_t mostCopiedPixels = 2048 * 2048;
    static constexpr std::uint32_t blackPixel = 0xff000000;
    /// Only pictures of a screen's size or more, as the pieces of a map's ground are, are decoded on threads
    /// of their own. Smaller ones take little time where they are drawn, and decoding the few large ones of
    /// the main screen apart left several megabytes more with the process.
    static constexpr std::int64_t decodedApartPixels = bigPixels;
    /// As many as a screen shows of a map's ground at once. Any others, as when the whole map is drawn small
    /// for the map window, are decoded one at a time as they are drawn, so that no more of them are in memory
    /// at once.
    static constexpr std::size_t mostDecodedAhead = 4;

    /// A rectangle of an upload at a size and in a tint and form of its own: which texels, how many pixels
    /// wide and high, the red, green and blue that it is multiplied by, and the form's bits.
    using CopyKey = std::array<int, 8>;
    struct Copy {
        Bitmap pixels; ///< Empty when it could not be made.
        std::int64_t lastUsed = 0;
    };

    struct Upload {
        std::weak_ptr<const Texture> source;
        SdlTexture texture; ///< Null when it could not be made.
        int revision = -1;
        bool opaque = false;
        bool isBig = false;
        std::int64_t lastUsed = 0;
        std::map<CopyKey, Copy> copies;
    };

    void setUp() {
        if (!sdl_) fail("cannot draw: {}", SDL_GetError());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl(), &info);
        software_ = info.flags & SDL_RENDERER_SOFTWARE;
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
    }

    /// Reads and decodes the large pictures that this frame is the first to draw, side by side, each on a
    /// thread of its own, and gives them their pixels, which the frame then uploads as it draws them. The
    /// ground of a map that has just been entered is a few such pictures, and the first frame would otherwise
    /// wait for each of them in turn. One alone is left to be decoded where it is drawn. Gives those decoded.
    std::vector<const Texture*> decodeNewPictures(const DrawList& list) {
        std::vector<const Texture*> pictures;
        for (const DrawList::Batch& batch : list.batches()) {
            if (SDL_Rect clip = toPixels(batch.clip.min, batch.clip.max); screen_) {
                const SDL_Rect all{0, 0, screen_->w, screen_->h};
                if (!SDL_IntersectRect(&clip, &all, &clip)) continue;
            } else if (SDL_RectEmpty(&clip)) {
                continue;
            }
            for (const Quad& quad : list.quads(batch)) {
                const Texture* texture = quad.texture;
                if (!texture || std::int64_t{texture->width()} * texture->height() < decodedApartPixels ||
                    (!pictures.empty() && pictures.back() == texture))
                    continue;
                const auto upload = uploads_.find({texture, false});
                const bool isUploaded =
                    upload != uploads_.end() && upload->second.revision == texture->revision();
                if (!isUploaded && std::ranges::find(pictures, texture) == pictures.end())
                    pictures.push_back(texture);
            }
        }
        std::vector<std::pair<const Texture*, std::function<Texture::Decoded()>>> decodings;
        for (const Texture* texture : pictures)
            if (auto decode = texture->decoding(); decode && decodings.size() < mostDecodedAhead)
                decodings.emplace_back(texture, std::move(decode));
        pictures.clear();
        if (decodings.size() < 2) return pictures;
        std::vector<std::future<Texture::Decoded>> decoded;
        for (auto& [texture, decode] : decodings)
            decoded.push_back(std::async(std::launch::async, std::move(decode)));
        for (std::size_t index = 0; index < decodings.size(); ++index) {
            decodings[index].first->take(decoded[index].get());
            pictures.push_back(decodings[index].first);
        }
        return pictures;
    }

    /// For each batch of the list, the textures that no later batch draws.
    static std::vector<std::vector<const Texture*>> lastDrawnIn(const DrawList& list) {
        std::map<const Texture*, std::size_t> lastBatch;
        for (std::size_t index = 0; index < list.batches().size(); ++index)
            for (const Quad& quad : list.quads(list.batches()[index]))
                if (quad.texture) lastBatch[quad.texture] = index;
        std::vector<std::vector<const Texture*>> lastDrawn(list.batches().size());
        for (const auto& [texture, index] : lastBatch) lastDrawn[index].push_back(texture);
        return lastDrawn;
    }

    void forget(const Texture& texture) {
        for (const bool grey : {false, true}) uploads_.erase({&texture, grey});
    }

    /// What SDL's software renderer draws into, when this can draw there too: a rectangle lying as it does
    /// in its picture is copied or blended row by row, many times faster than SDL does it. For a window it is
    /// the window's surface, which SDL makes anew when the window changes size.
    SDL_Surface* screen() const {
        if (!software_) return nullptr;
        SDL_Surface* surface = surface_ ? surface_.get() : SDL_GetWindowSurface(window_);
        if (!surface) return nullptr;
        const Uint32 format = surface->format->format;
        return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
    }

    std::span<std::uint32_t> screenRow(int y) const {
        auto* first = static_cast<Uint8*>(screen_->pixels) + std::ptrdiff_t{y} * screen_->pitch;
        return {reinterpret_cast<std::uint32_t*>(first), static_cast<std::size_t>(screen_->w)};
    }

    /// A texture as it is, or greyed. Grey is asked for only where SDL draws.
    Upload& uploaded(const Texture& texture, bool grey = false) {
        Upload& upload = uploads_[{&texture, grey}];
        upload.lastUsed = frame_;
        if (upload.revision == texture.revision()) return upload;

        const Bitmap& pixels = texture.pixels();
        const Bitmap changed =
            grey ? inForm(Pixels::of(pixels), {.grey = true}, {0, 0, pixels.width, pixels.height}) : Bitmap();
        const Bitmap& bitmap = grey ? changed : pixels;
        upload.opaque =
            std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
        upload.isBig = std::int64_t{bitmap.width} * bitmap.height >= bigPixels;
        int width = 0, height = 0;
        if (upload.texture) SDL_QueryTexture(upload.texture.get(), nullptr, nullptr, &width, &height);
        if (!upload.texture || width != bitmap.width || height != bitmap.height) {
            // A streaming texture keeps its pixels in memory, where software reads them; on a GPU only the
            // GPU needs them.
            const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
            upload.texture.reset(
                SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_ARGB8888, access, bitmap.width, bitmap.height));
            SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        }
        SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        upload.copies.clear();
        upload.source = texture.weak_from_this();
        upload.revision = texture.revision();
        texture.dropPixels();
        return upload;
    }

    /// The quads share one texture.
    void drawGeometry(std::span<const Quad> quads, bool grey, const SDL_Rect& clip) {
        const Texture* texture = quads.front().texture;
        const Vec2 size = texture ? texture->size() : Vec2(1);
        vertices_.clear();
        for (const Quad& quad : quads) {
            const SDL_Color color = toBytes(quad.color);
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const Vec2 position = quad.corners[corner], uv = quad.texels[corner] / size;
                vertices_.push_back({{position.x, position.y},
                                     color,
                                     {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
            }
        }
        SDL_Texture* handle = texture ? uploaded(*texture, grey).texture.get() : nullptr;
        if (handle) setLook(handle, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(sdl(), &clip);
        SDL_RenderGeometry(sdl(), handle, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        // SDL keeps its work until it is flushed, and this draws the next quad itself.
        if (screen_) SDL_RenderFlush(sdl());
    }

    void drawDirectly(const Quad& given, bool grey, const SDL_Rect& clip) {
        const Quad quad = isUpright(given) ? given : withCornersShifted(given);
        if (!isUpright(quad)) return drawGeometry({&given, 1}, grey, clip);
        SDL_Rect target = toPixels(quad.corners[0], quad.corners[2]);
        SDL_Color look = toBytes(quad.color);
        if (!quad.texture) {
            if (!SDL_IntersectRect(&target, &clip, &target)) return;
            const std::uint32_t colour = Uint32{look.a} << 24 | look.r << 16 | look.g << 8 | look.b;
            for (int y = target.y; y < target.y + target.h; ++y)
                blend::fill(screenRow(y).data() + target.x, target.w, colour);
            return;
        }

        // The source rectangle is in the pixels of the texture as it would lie in that form.
        const Form form = straightForm(quad, grey);
        const Vec2 size = quad.texture->size();
        SDL_Rect source = toPixels(form.place(quad.texels[0], size), form.place(quad.texels[2], size));
        cutOffHidden(source, target, clip);
        Upload& upload = uploaded(*quad.texture);
        const Locked locked(upload.texture.get());
        Pixels picture = locked.pixels();
        if (!picture.first) return;
        bool opaque = upload.opaque;
        if (!form.isPlain() || look.r != 255 || look.g != 255 || look.b != 255 || source.w != target.w ||
            source.h != target.h) {
            const Bitmap* copy = copied(upload, picture, form, source, target, look);
            if (!copy) return drawGeometry({&given, 1}, grey, clip);
            picture = Pixels::of(*copy);
            source = {0, 0, target.w, target.h};
            opaque = false;
        }
        put(picture, {source.x - target.x, source.y - target.y}, target, clip, look.a, opaque);
    }

    /// Puts what lies in `target` of `picture` shifted by `offset` onto the screen, within `clip`.
    void put(const Pixels& picture, SDL_Point offset, SDL_Rect target, const SDL_Rect& clip, int alpha,
             bool opaque) {
        const SDL_Rect inPicture{-offset.x, -offset.y, picture.width, picture.height};
        if (!SDL_IntersectRect(&target, &clip, &target) || !SDL_IntersectRect(&target, &inPicture, &target))
            return;
        for (int y = target.y; y < target.y + target.h; ++y) {
            std::uint32_t* to = screenRow(y).data() + target.x;
            const std::uint32_t* from = picture.at(target.x + offset.x, y + offset.y);
            if (opaque && alpha == 255)
                std::copy_n(from, target.w, to);
            else
                blend::row(to, from, target.w, alpha);
        }
    }

    /// SDL stretches a picture into a new one each time that it draws it stretched, and only then blends the
    /// result. This keeps a stretched, tinted, greyed, mirrored or turned copy of the rectangle that is drawn
    /// while it is drawn alike, as a sprite at another density, a coloured name, the darkness around a hero
    /// or a frame that its sheet stores turned are, frame after frame. Null when it does not. `source` is
    /// in the pixels of the picture in `form`. The tint is SDL's own sum.
    const Bitmap* copied(Upload& upload, const Pixels& picture, Form form, SDL_Rect source,
                         const SDL_Rect& target, SDL_Color tint) {
        const SDL_Point sides = form.sideways(picture.width, picture.height);
        const SDL_Rect whole{0, 0, sides.x, sides.y};
        SDL_Rect inside;
        if (std::int64_t{target.w} * target.h > mostCopiedPixels || SDL_RectEmpty(&target) ||
            !SDL_IntersectRect(&source, &whole, &inside))
            return nullptr;
        const auto [place, isNew] =
            upload.copies.try_emplace({source.x, source.y, source.w, source.h, target.w, target.h,
                                       tint.r << 16 | tint.g << 8 | tint.b, form.bits()});
        Copy& copy = place->second;
        copy.lastUsed = frame_;
        if (!isNew) return copy.pixels.pixels.empty() ? nullptr : &copy.pixels;

        // A rectangle that reaches out of the picture by rounding is made from the part within.
        Bitmap result = inForm(picture, form, inside);
        if (source.w != target.w || source.h != target.h) {
            const auto surface = [](Bitmap& pixels) {
                return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width,
                                                                     pixels.height, 32, pixels.width * 4,
                                                                     SDL_PIXELFORMAT_ARGB8888));
            };
            Bitmap stretched(target.w, target.h);
            const SdlSurface from = surface(result), to = surface(stretched);
            if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0)
                return nullptr;
            result = std::move(stretched);
        } else if (inside.w != source.w || inside.h != source.h) {
            Bitmap placed(target.w, target.h);
            for (int y = 0; y < inside.h; ++y)
                std::ranges::copy(std::span(&result.at(0, y), inside.w),
                                  &placed.at(inside.x - source.x, inside.y - source.y + y));
            result = std::move(placed);
        }
        if (tint.r != 255 || tint.g != 255 || tint.b != 255)
            for (std::uint32_t& pixel : result.pixels)
                pixel = (pixel & 0xff000000) | (pixel >> 16 & 0xff) * tint.r / 255 << 16 |
                        (pixel >> 8 & 0xff) * tint.g / 255 << 8 | (pixel & 0xff) * tint.b / 255;
        copy.pixels = std::move(result);
        return &copy.pixels;
    }

    static void setLook(SDL_Texture* texture, SDL_Color color, SDL_BlendMode blend) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_SetTextureBlendMode(texture, blend);
    }

    SdlSurface surface_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SDL_Renderer, Freed<SDL_DestroyRenderer>> sdl_;
    /// Each texture as it is and, where SDL draws it grey, greyed.
    std::map<std::pair<const Texture*, bool>, Upload> uploads_;
    std::vector<SDL_Vertex> vertices_;
    std::int64_t frame_ = 0;
    bool software_ = false;
    /// Where this draws itself in the frame being drawn; null when SDL draws everything.
    SDL_Surface* screen_ = nullptr;
};

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {
    Device::keepLargeBlocksApart();
}

Renderer::Renderer(SDL_Window* window, const RendererChoice& choice)
    : impl_(std::make_unique<Impl>(window, choice)) {
    Device::keepLargeBlocksApart();
}

Renderer::~Renderer() = default;

int Renderer::width() const {
    return impl_->size().x;
}

int Renderer::height() const {
    return impl_->size().y;
}

void Renderer::draw(const DrawList& list) {
    impl_->draw(list);
}

void Renderer::drawOnce(const DrawList& list) {
    impl_->draw(list, true);
}

void Renderer::present() {
    SDL_RenderPresent(impl_->sdl());
}

Bitmap Renderer::picture() const {
    Bitmap bitmap(width(), height());
    SDL_RenderReadPixels(impl_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         bitmap.width * 4);
    return bitmap;
}

} // namespace jade
