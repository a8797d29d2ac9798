/*
 * Takes the program from its argument list to an exit status. Whatever can be refused early
 * (options, script text, folders, log and trace files) is checked before a backend exists, so a
 * mistake found there ends the run without opening a window. The log and trace sinks are attached
 * next, ahead of the asset search and the backend, so what those report can reach the files. The
 * engine then runs the game or plays the script, and the sinks are detached before their files
 * close. In a web build control stays in the page loop and does not come back.
 */
#include "platform/launcher/launcher.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/trace.h"
#include "platform/core/utf8.h"
#include "platform/files/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/event_system.h"
#include "platform/launcher/options.h"
#include "platform/launcher/script.h"
#include "platform/launcher/script_runner.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_device.h"
#include "platform/text/text_language.h"

#if defined(__EMSCRIPTEN__)
#include "platform/web/page.h"
#endif

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace platform {
namespace {

constexpr int kBadInput = 2;
constexpr int kCannotRun = 1;
// These two take the place of --size and --dpi when a headless run is not given them.
constexpr Vec2 kHeadlessScreen{1280, 800};
constexpr float kHeadlessDpi = 160;

// A message may quote a script's bytes or an option's value: nothing of it may drive the terminal.
int refuse(int status, const std::string& message) {
    // Goes to stderr, so stdout carries only what --help and --version print. The status is handed
    // back so that a caller can report and leave in one statement.
    std::cerr << "little-shapes: " << utf8::printable(message) << "\n";
    return status;
}

// Two options that name one file, by any path, would cut each other's lines.
bool sameFile(const std::string& a, const std::string& b) {
    // equivalent() compares the files themselves and so sees through links, but it needs them to
    // exist. For files not yet created it sets the error and gives false, and the path comparison
    // below decides.
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) {
        return true;
    }
    std::error_code ecA;
    std::error_code ecB;
    // Resolves the part of the path that exists and tidies the rest, so "out/a.log" and
    // "out/../out/a.log" match before a.log is created. If either path cannot be resolved, the two
    // count as different.
    const auto canonicalA = std::filesystem::weakly_canonical(a, ecA);
    const auto canonicalB = std::filesystem::weakly_canonical(b, ecB);
    return !ecA && !ecB && canonicalA == canonicalB;
}

// A file that receives every line of one kind while it lives.
class LineFile {
public:
    // Mode "w" empties an existing file at once, so any check that may still refuse the path has
    // to come before this call.
    bool open(const std::string& path) {
        file_ = std::fopen(path.c_str(), "w");
        return file_ != nullptr;
    }
    void write(const std::string& line) {
        if (file_) {
            std::fputs(line.c_str(), file_);
            std::fputc('\n', file_);
            // Every line is out at once, so a run that dies still leaves its story.
            std::fflush(file_);
        }
    }
    ~LineFile() {
        if (file_) {
            std::fclose(file_);
        }
    }

private:
    std::FILE* file_ = nullptr;
};

// Without --assets (or LS_ASSETS): the folder the game is started in, then the one beside the
// executable (an installed or bundled game), then the source tree's (a development build).
void findAssets() {
    // A set LS_ASSETS ends the search even if its folder is missing. Otherwise the current root is
    // kept when it exists.
    if (std::getenv("LS_ASSETS") || std::filesystem::is_directory(Assets::instance().root())) {
        return;
    }
    // SDL hands over a string that must be freed with SDL_free, hence the copy into a path first.
    // When there is none, the search ends with the root unchanged.
    char* base = SDL_GetBasePath();
    if (!base) {
        return;
    }
    const std::filesystem::path executableFolder(base);
    SDL_free(base);
    for (const auto& candidate :
         {executableFolder / "assets", std::filesystem::path(LS_SOURCE_ASSETS_DIR)}) {
        if (std::filesystem::is_directory(candidate)) {
            Assets::instance().setRoot(std::filesystem::weakly_canonical(candidate).string());
            return;
        }
    }
    Log::error("No assets folder found next to the game; pass --assets DIR");
}

// The caller must test the result for null, which it turns into kCannotRun.
std::unique_ptr<Backend> makeBackend(const Options& o) {
    // Stays empty when no code was given: a headless run then falls back to English, whatever the
    // machine speaks, while the window backend receives the empty value.
    const std::optional<SystemLanguage> language =
        o.systemLanguage.empty() ? std::nullopt
                                 : std::optional(systemLanguageFromCode(o.systemLanguage));
    if (o.headless) {
        auto backend = std::make_unique<HeadlessBackend>();
        HeadlessDevice& device = backend->headlessDevice();
        device.screen = o.size.value_or(kHeadlessScreen);
        device.density = o.dpi.value_or(kHeadlessDpi);
        device.dataPath = o.dataDir.empty() ? gameDataFolder() : o.dataDir;
        device.language = language.value_or(SystemLanguage::English);
        return backend;
    }
    SdlBackend::Options sdl;
    // Asking for a size implies a window: "--size 800x600" alone sets windowed.
    sdl.windowed = o.windowed || o.size.has_value();
    // Zero means "not given" here and for dpi below. It cannot clash with a user's value, because
    // parseOptions accepts only positive ones.
    sdl.size = o.size.value_or(Vec2{0, 0});
    sdl.renderer = o.renderer;
    sdl.device.language = language;
    sdl.device.dpi = o.dpi.value_or(0);
    sdl.device.dataPath = o.dataDir;
    return SdlBackend::create(sdl);
}

#if defined(__EMSCRIPTEN__)
// A failed script is reported to the page and the terminal, but the function returns normally and
// the game goes on.
void playScript(Engine& engine, std::vector<ScriptCommand> script, const std::string& name) {
    ScriptRunner runner(engine, std::move(script), name);
    if (runner.run()) {
        web::announce("script done");
    } else {
        refuse(kBadInput, runner.error());
        web::announce("script failed");
    }
}

// A page never quits: it plays the script of its address, then the game, and between two of
// its frames any script the page hands over (a test driving the game), until it is closed.
[[noreturn]] void playInPage(Engine& engine, std::vector<ScriptCommand> script,
                             const std::string& scriptName) {
    // The name decides, not the list, so a script file without commands is still played and
    // announced as done.
    if (!scriptName.empty()) {
        playScript(engine, std::move(script), scriptName);
    }
    for (;;) {
        // A waiting script is taken before the next frame. While it plays, the runner steps the
        // engine itself, so this loop adds no frames until it ends.
        if (const auto text = web::takeQueuedScript()) {
            auto read = parseScript(*text);
            if (const auto* error = std::get_if<ScriptError>(&read)) {
                refuse(kBadInput, "script:" + std::to_string(error->line) + ": " + error->message);
                web::announce("script failed");
            } else {
                playScript(engine, std::move(std::get<std::vector<ScriptCommand>>(read)), "script");
            }
        } else {
            engine.step(engine.backend().nextFrameDelta());
        }
    }
}
#endif

} // namespace

int runLittleShapes(const std::vector<std::string>& arguments, const SceneRegistration& scenes,
                    std::string_view version) {
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<OptionsError>(&parsed)) {
        refuse(kBadInput, error->message);
        std::cerr << usage();
        return kBadInput;
    }
    const Options& options = std::get<Options>(parsed);
    // Answered before any file or folder is touched, but after parsing: "--help --bogus" is still
    // an error.
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (options.version) {
        std::cout << "little-shapes " << version << "\n";
        return 0;
    }

    // The script is parsed whole before anything starts, so a typing mistake in its last line is
    // reported at once and not after minutes of play.
    std::vector<ScriptCommand> script;
    if (!options.script.empty()) {
        const auto text = files::readAll(options.script);
        if (!text) {
            return refuse(kBadInput,
                          "--script: cannot read '" + options.script + "': " + text.error());
        }
        auto read = parseScript(*text);
        if (const auto* error = std::get_if<ScriptError>(&read)) {
            return refuse(kBadInput, options.script + ":" + std::to_string(error->line) + ": " +
                                         error->message);
        }
        script = std::move(std::get<std::vector<ScriptCommand>>(read));
    }
    if (!options.assetsDir.empty()) {
        if (!std::filesystem::is_directory(options.assetsDir)) {
            return refuse(kBadInput, "--assets: no folder '" + options.assetsDir + "'");
        }
        Assets::instance().setRoot(options.assetsDir);
    }
    if (!options.dataDir.empty()) {
        // The error code is not read: the check that follows covers both a folder that was there
        // already and one that could not be made.
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        if (!std::filesystem::is_directory(options.dataDir)) {
            return refuse(kBadInput, "--data-dir: cannot use '" + options.dataDir + "'");
        }
    }
    // Has to precede both open() calls, since opening would already empty the shared file.
    if (!options.log.empty() && !options.trace.empty() && sameFile(options.log, options.trace)) {
        return refuse(kBadInput, "--trace: '" + options.trace + "' is the file of --log; give " +
                                     "each its own file");
    }
    // Both files are declared at function level because the sinks below hold references to them
    // and must not outlive them.
    LineFile logFile;
    if (!options.log.empty() && !logFile.open(options.log)) {
        return refuse(kBadInput, "--log: cannot write '" + options.log + "'");
    }
    LineFile traceFile;
    if (!options.trace.empty() && !traceFile.open(options.trace)) {
        return refuse(kBadInput, "--trace: cannot write '" + options.trace + "'");
    }
    // 0 stands for "no sink added" and is tested before the removal at the end.
    const int logSink = options.log.empty() ? 0 : Log::addSink([&logFile](const LogLine& line) {
        logFile.write(std::string(toString(line.level)) + " " + line.text);
    });
#if defined(__EMSCRIPTEN__)
    // The page holds the other languages' voices back until the game shows its first screen.
    Trace::setSink([&traceFile, tracing = !options.trace.empty()](const std::string& line) {
        // A web run sets this sink even without --trace, because the screen check below needs
        // every line; only the writing depends on the option.
        if (tracing) {
            traceFile.write(line);
        }
        if (line.find(" screen ") != std::string::npos) {
            web::screenShown();
        }
    });
#else
    if (!options.trace.empty()) {
        Trace::setSink([&traceFile](const std::string& line) { traceFile.write(line); });
    }
#endif
    // Runs after the sinks are set, so its complaint about a missing folder reaches the --log
    // file.
    if (options.assetsDir.empty()) {
        findAssets();
    }
    // Seeded before the engine exists and the first scene loads, so numbers drawn from this
    // generator while loading already follow the seed.
    if (options.seed) {
        Random::instance().seed(*options.seed);
    }
    // The same code also reaches the device, through makeBackend, as its system language.
    if (!options.systemLanguage.empty()) {
        setTextLanguage(options.systemLanguage);
    }

    int status = 0;
    // The backend is declared outside the engine's block, so it is destroyed after the engine that
    // refers to it. Scenes must be registered before scene 0 can be loaded.
    if (std::unique_ptr<Backend> backend = makeBackend(options)) {
        Engine engine(*backend);
        EventSystem events(engine);
        scenes(engine.scenes());
        if (!engine.scenes().loadScene(0)) {
            status = refuse(kCannotRun, "there is no start scene");
        } else {
#if defined(__EMSCRIPTEN__)
            playInPage(engine, std::move(script), options.script);
#else
            if (options.script.empty()) {
                engine.run();
            } else {
                // The script replaces engine.run(): when its last command is done, the program
                // ends. A quit by the game midway also makes run() return true, so the status
                // stays 0.
                ScriptRunner runner(engine, std::move(script), options.script);
                if (!runner.run()) {
                    status = refuse(kBadInput, runner.error());
                }
            }
#endif
        }
    } else {
        status = refuse(kCannotRun, "the game cannot open its window (see the log)");
    }
    // The sinks must go before this function returns, as the files they write to are destroyed
    // with its locals.
    Trace::setSink(nullptr);
    if (logSink) {
        Log::removeSink(logSink);
    }
    return status;
}

} // namespace platform
