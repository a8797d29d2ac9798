#include "platform/sdl/sdl_backend.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/scene/engine.h"
#include "platform/sdl/accelerated_probe.h"
#include "platform/sdl/accelerated_target.h"
#include "platform/sdl/window_canvas.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <thread>
#if defined(__EMSCRIPTEN__)
#include "platform/web/page.h"
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr Vec2 kDefaultWindow{1280, 800};

#if defined(__IPHONEOS__)
// iOS gives the app its last moments inside the notification itself, before the event queue is
// read again: the save must happen right there.
int saveOnBackground(void* data, SDL_Event* event) {
    if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING) {
        static_cast<Device*>(data)->onEnterBackground();
    }
    return 0;
}
#elif defined(__EMSCRIPTEN__)
// A page is hidden (tab switched, screen off) or closed with no frame of the game after it:
// the save happens right in the browser's notification, as on iOS.
int saveOnBackground(void* data, SDL_Event* event) {
    if ((event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN) ||
        event->type == SDL_APP_TERMINATING) {
        static_cast<Device*>(data)->onEnterBackground();
    }
    return 0;
}
#endif

// Pictures are large blocks (up to 14 MB each in the driver) that come and go as screens change
// and the texture cache lets go of them. glibc raises its threshold for giving a block a mapping
// of its own each time such a block is freed, so the next ones land in the heap, where freeing
// them seldom gives the memory back: a window's memory crept by tens of megabytes that way. A
// fixed threshold keeps every large block a mapping of its own, returned as soon as it is freed.
void returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int kOwnMappingFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

// The app's own icon on the window, from the baked assets; without it the window still opens.
void setWindowIcon(SDL_Window* window) {
    const std::string path = Assets::instance().root() + "/icon/app_icon.png";
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        Log::warning("No window icon at " + path + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
} // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const Options& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(options));
    if (!backend->open(options)) {
        return nullptr;
    }
    return backend;
}

SdlBackend::SdlBackend(const Options& options) : device_(options.device) {}

bool SdlBackend::open(const Options& options) {
    returnLargeBlocksWhenFreed();
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Asked before SDL starts here, so that a software OpenGL is never loaded into the game.
    const auto probed =
        options.renderer == WindowRenderer::Automatic ? probeAcceleratedApart() : std::nullopt;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("No video: ") + SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    if (!openTarget(options, probed)) {
        return false;
    }
    SDL_ShowWindow(window_);
    setWindowIcon(window_);
    // Desktops start with text input on; the keyboard belongs to a focused field only.
    SDL_StopTextInput();
    readScreen();
    if (options.sound) {
        sound_ = std::make_unique<SdlAudio>();
    }
    if (!sound_ || !sound_->opened()) {
        silentSound_ = std::make_unique<HeadlessAudio>(
            [] { return Engine::exists() ? Engine::current().time().unscaledTime : 0.0; });
    }
#if defined(__IPHONEOS__) || defined(__EMSCRIPTEN__)
    SDL_AddEventWatch(saveOnBackground, &device_);
#endif
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlBackend::openWindow(const Options& options) {
    // Hidden until it is known what draws it, which may take a window of another kind.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    Vec2 size = options.size.x > 0 ? options.size : kDefaultWindow;
    if (!options.windowed) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nothing grows the window to the screen, while SDL already
        // reports the screen's size for it: make it that big from the start.
        SDL_DisplayMode desktop;
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            size = {static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
        }
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow("Little Shapes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlBackend::openTarget(const Options& options, const Probed& probed) {
    if (!openWindow(options)) {
        return false;
    }
    SDL_Renderer* accelerated = nullptr;
    std::optional<AcceleratedRenderer> found = probed.value_or(std::nullopt);
    const bool tryHere = probed ? chooseWindowRenderer(options.renderer, *probed).renderer ==
                                      WindowRenderer::Accelerated
                                : options.renderer != WindowRenderer::Canvas;
    if (tryHere) {
        accelerated = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (accelerated) {
            found = describeRenderer(accelerated);
        } else {
            Log::warning(std::string("No accelerated renderer: ") + SDL_GetError());
            found.reset();
        }
    }
    const RendererChoice choice = chooseWindowRenderer(options.renderer, found);
    drawsThrough_ = choice.renderer;
    if (choice.renderer == WindowRenderer::Accelerated) {
        Log::info("Renderer accelerated: " + choice.reason);
        device_.setRenderer(accelerated);
        target_ = std::make_unique<AcceleratedTarget>(accelerated);
        return true;
    }
    if (accelerated) {
        SDL_DestroyRenderer(accelerated);
    }
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL) {
        // No longer drawn with OpenGL, the window takes the plain kind the canvas draws into.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (!openWindow(options)) {
            return false;
        }
    }
    auto canvas = std::make_unique<WindowCanvas>(window_);
    if (canvas->valid()) {
        Log::info("Renderer canvas: " + choice.reason);
        target_ = std::move(canvas);
        return true;
    }
    // A window without pixels of its own to draw into still has whichever renderer SDL has.
    SDL_Renderer* any = SDL_CreateRenderer(window_, -1, 0);
    if (!any) {
        Log::error(std::string("No renderer: ") + SDL_GetError());
        return false;
    }
    Log::info("Renderer " + describeRenderer(any).name + ": the window cannot be drawn on the CPU");
    drawsThrough_ = WindowRenderer::Accelerated;
    device_.setRenderer(any);
    target_ = std::make_unique<AcceleratedTarget>(any);
    return true;
}

SdlBackend::~SdlBackend() {
#if defined(__IPHONEOS__) || defined(__EMSCRIPTEN__)
    SDL_DelEventWatch(saveOnBackground, &device_);
#endif
#if defined(__EMSCRIPTEN__)
    // A page has no threads to spare; its sound has no thread of its own to wait for either.
    sound_.reset();
    target_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
#else
    // Closing the sound device waits for its thread to play out its last buffers; the window
    // and renderer go meanwhile, so quitting waits for the slower of the two only.
    std::thread closeSound([this] { sound_.reset(); });
    target_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    closeSound.join();
#endif
    IMG_Quit();
    SDL_Quit();
}

AudioDevice& SdlBackend::audio() {
    if (silentSound_) {
        return *silentSound_;
    }
    return *sound_;
}

void SdlBackend::readScreen() {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 pixels = target_->pixelSize();
    const Vec2 ratio{ww > 0 ? pixels.x / static_cast<float>(ww) : 1.0f,
                     wh > 0 ? pixels.y / static_cast<float>(wh) : 1.0f};
    device_.setScreen(pixels, std::max(ratio.x, ratio.y));
    translator_.setScreen(ratio, pixels);
}

double SdlBackend::nextFrameDelta() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const int fps = device_.targetFrameRate() > 0 ? device_.targetFrameRate() : 25;
    const double target = 1.0 / fps;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
    if (elapsed < target) {
#if defined(__EMSCRIPTEN__)
        web::waitForNextFrame(target - elapsed);
#else
        // A fine-grained sleep: spinning out the last millisecond, as a coarse sleep needs,
        // would keep a core busy on a screen that has nothing to do.
        std::this_thread::sleep_for(std::chrono::duration<double>(target - elapsed));
#endif
        elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
    }
    lastFrame_ = SDL_GetPerformanceCounter();
    return std::min(elapsed, kLongestFrame);
}

void SdlBackend::enterBackground() {
    background_ = true;
#if !defined(__IPHONEOS__) && !defined(__EMSCRIPTEN__)
    if (!savedForBackground_) {
        savedForBackground_ = true;
        device_.onEnterBackground();
    }
#endif
}

void SdlBackend::releaseMemory() {
    renderer().releaseCaches();
    FontLibrary::instance().clear();
    if (sound_) {
        sound_->releaseIdleClips();
    }
}

bool SdlBackend::pollEvents(InputQueue& queue) {
    if (sound_) {
        sound_->poll();
    }
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (translator_.translate(event, queue)) {
        case AppEvent::Quit:
            if (device_.onQuitRequested) {
                device_.onQuitRequested();
            }
            keepRunning = false;
            break;
        case AppEvent::WillEnterBackground:
        case AppEvent::EnteredBackground:
            enterBackground();
            break;
        case AppEvent::EnteredForeground:
            background_ = false;
            savedForBackground_ = false;
            renderer().invalidate();
            break;
        case AppEvent::LowMemory:
            releaseMemory();
            break;
        case AppEvent::Resized:
            target_->resized();
            readScreen();
            renderer().invalidate();
            break;
        case AppEvent::Exposed:
            renderer().invalidate();
            break;
        case AppEvent::None:
            break;
        }
    }
    return keepRunning;
}

void SdlBackend::beginQuit() {
    SDL_HideWindow(window_);
    if (sound_) {
        sound_->silence();
    }
}

void SdlBackend::present(Engine& engine) {
    // Drawing in the background is not allowed on phones, and pointless elsewhere.
    if (background_) {
        return;
    }
    // A still screen keeps its last picture: an idle frame costs no drawing and no present.
    renderer().record(engine.roots());
    if (!renderer().changed()) {
        return;
    }
    target_->show();
    ++presentedFrames_;
}

} // namespace platform
