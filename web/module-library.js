// Functions of emscripten's library that SDL's sound calls from its own JavaScript, which the
// linker cannot see; SDL's own emscripten build would have asked for them.
mergeInto(LibraryManager.library, {
  ls_sdl_sound_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  ls_sdl_sound_needs: function () {},
});
