#include "platform/sdl/accelerated_probe.h"

#include <sstream>
#include <string>

#if !defined(__IPHONEOS__) // whose SDL speaks Metal and OpenGL ES only
#include <SDL_opengl.h>
#define LS_READS_GL_RENDERER 1
#endif
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define LS_PROBE_APART 1
#endif

namespace platform {
namespace {

#if defined(LS_PROBE_APART)
// The longest a driver may take to come up in the child before the game goes on without it.
constexpr int kProbeMilliseconds = 5000;

// In the child: the renderer's description as three lines, or nothing when SDL has none.
[[noreturn]] void reportAccelerated(int out) {
    std::string report;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer) {
            const AcceleratedRenderer found = describeRenderer(renderer);
            report =
                found.name + "\n" + (found.software ? "1" : "0") + "\n" + found.glRenderer + "\n";
        }
    }
    report = "probed\n" + report;
    for (std::size_t written = 0; written < report.size();) {
        const ssize_t n = write(out, report.data() + written, report.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The child ends here, without the parent's exit handlers or buffers.
    _exit(0);
}

std::string readReport(int in) {
    std::string report;
    char buffer[256];
    pollfd wait{in, POLLIN, 0};
    while (poll(&wait, 1, kProbeMilliseconds) > 0) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        report.append(buffer, static_cast<std::size_t>(n));
    }
    return report;
}

std::optional<std::optional<AcceleratedRenderer>> parseReport(const std::string& report) {
    std::istringstream lines(report);
    std::string line;
    if (!std::getline(lines, line) || line != "probed") {
        return std::nullopt;
    }
    AcceleratedRenderer found;
    std::string software;
    if (!std::getline(lines, found.name) || !std::getline(lines, software)) {
        return std::optional<AcceleratedRenderer>();
    }
    found.software = software == "1";
    std::getline(lines, found.glRenderer);
    return std::optional<AcceleratedRenderer>(found);
}
#endif

// GL_RENDERER of the current OpenGL context; empty without one.
std::string currentGLRenderer() {
#if defined(LS_READS_GL_RENDERER)
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = SDL_GL_GetCurrentContext()
                               ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))
                               : nullptr;
    if (const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr) {
        return reinterpret_cast<const char*>(name);
    }
#endif
    return {};
}

} // namespace

AcceleratedRenderer describeRenderer(SDL_Renderer* renderer) {
    AcceleratedRenderer described;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        described.name = info.name;
        described.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    // An OpenGL renderer leaves its context current.
    if (described.name.starts_with("opengl")) {
        described.glRenderer = currentGLRenderer();
    }
    return described;
}

std::optional<std::optional<AcceleratedRenderer>> probeAcceleratedApart() {
#if defined(LS_PROBE_APART)
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        // A child would share this process's connection to the display.
        return std::nullopt;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        reportAccelerated(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    const std::string report = readReport(pipeEnds[0]);
    close(pipeEnds[0]);
    // A child still busy after the wait is stuck in its driver.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return parseReport(report);
#else
    return std::nullopt;
#endif
}

} // namespace platform
