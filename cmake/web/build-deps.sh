#!/usr/bin/env bash
# Builds the web build's libraries from Debian's own source packages with emscripten, as static
# libraries into one prefix. The prefix lives outside the tree and is named by the versions of
# every source package, emscripten's and this file's, so a machine builds it once and again only
# when one of them changes. Prints the prefix on its last line.
set -euo pipefail

recipe="$(readlink -f "$0")"
jobs="${LS_WEB_JOBS:-$(nproc)}"
cache_root="${LS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/little-shapes-web}"
sources=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libogg libvorbis
  libsdl2-mixer pixman cairo)

export NODE_PATH=/usr/share/nodejs
# Emscripten 3.1.6's loader mistakes Node's built-in fetch for a browser's; without it the
# configure checks that run a test program fail.
export NODE_OPTIONS=--no-experimental-fetch

source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

key_text="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
for s in "${sources[@]}"; do
  v="$(source_version "$s")"
  [ -n "$v" ] || { echo "build-deps: no source package '$s' (is deb-src set up?)" >&2; exit 1; }
  key_text+=" $s=$v"
done
key_text+=" recipe=$(sha256sum "$recipe" | cut -c1-16)"
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
prefix="$cache_root/deps-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
echo "Building the web libraries into $prefix ($key_text)" >&2

fetch() {
  (cd "$work" && apt-get source --download-only -qq "$1" >/dev/null 2>&1)
  local dsc
  dsc="$(ls "$work"/"$1"_*.dsc | head -n1)"
  (cd "$work" && dpkg-source -x "$dsc" "src-$1" >/dev/null 2>&1)
  # Debian's patches touch the build system's sources for Debian's own packaging; one time stamp
  # for every file keeps make from regenerating it with tools the machine does not have.
  find "$work/src-$1" -exec touch -h -d 2000-01-01 {} +
  echo "$work/src-$1"
}

cmake_lib() {
  local dir="$1"
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/configure.log" 2>&1 ||
    { tail -n 40 "$dir/configure.log" >&2; exit 1; }
  cmake --build "$dir/build-web" -j "$jobs" >"$dir/build.log" 2>&1 ||
    { tail -n 40 "$dir/build.log" >&2; exit 1; }
  cmake --install "$dir/build-web" >/dev/null
}

autotools_lib() {
  local dir="$1"
  shift
  (cd "$dir" && emconfigure ./configure --disable-shared --enable-static --prefix="$prefix" "$@" \
    >configure.log 2>&1 && emmake make -j "$jobs" -C "${subdir:-.}" >build.log 2>&1 &&
    emmake make -C "${subdir:-.}" install >install.log 2>&1) ||
    { tail -n 40 "$dir"/*.log >&2; exit 1; }
}

sdl_dir=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
png_paths=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")

dir="$(fetch zlib)"
(cd "$dir" && emconfigure ./configure --static --prefix="$prefix" >configure.log 2>&1 &&
  emmake make -j "$jobs" libz.a >build.log 2>&1 && emmake make install >install.log 2>&1) ||
  { tail -n 40 "$dir"/*.log >&2; exit 1; }

cmake_lib "$(fetch libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_lib "$(fetch freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_lib "$(fetch harfbuzz)" -DHB_HAVE_FREETYPE=ON \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
cmake_lib "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF "${sdl_dir[@]}" -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
cmake_lib "$(fetch libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF "${sdl_dir[@]}" "${png_paths[@]}"
autotools_lib "$(fetch libogg)"
autotools_lib "$(fetch libvorbis)" --with-ogg="$prefix" --disable-docs --disable-examples \
  --disable-oggtest
cmake_lib "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF "${sdl_dir[@]}"

# The colouring pages: cairo's PDF surface with FreeType's glyphs (no fontconfig in a browser),
# over pixman without the processor-specific paths wasm has none of.
pixman_simd=(loongson-mmi mmx sse2 ssse3 vmx arm-simd arm-neon arm-a64-neon arm-iwmmxt mips-dspr2
  gcc-inline-asm)
dir="$(fetch pixman)"
subdir=pixman autotools_lib "$dir" --disable-openmp --disable-gtk --disable-libpng \
  "${pixman_simd[@]/#/--disable-}"
(cd "$dir" && emmake make install-pkgconfigDATA >>install.log 2>&1)
# The game draws from one thread, so cairo goes without locks. Its configure cannot run a test
# program to learn wasm's (little-endian) float word order.
cairo_off=(valgrind xlib xlib-xrender xcb xlib-xcb xcb-shm qt quartz win32 os2 beos drm gallium
  png gl glesv2 glesv3 cogl directfb vg egl glx wgl script fc ps svg test-surfaces tee xml pthread
  gobject trace interpreter symbol-lookup)
ax_cv_c_float_words_bigendian=no EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" \
  CPPFLAGS="-I$prefix/include -DCAIRO_NO_MUTEX=1" LDFLAGS="-L$prefix/lib" subdir=src \
  autotools_lib "$(fetch cairo)" --enable-ft --enable-pdf "${cairo_off[@]/#/--disable-}"

printf '%s\n' "$key_text" >"$prefix/.complete"
rm -rf "$work"
# Libraries of other versions are of no more use here.
find "$cache_root" -mindepth 1 -maxdepth 1 -name 'deps-*' ! -name "deps-$key" -exec rm -rf {} +
echo "$prefix"
