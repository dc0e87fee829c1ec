# Every library is a Debian package from packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
foreach(package IN ITEMS benchmark CLI11 fmt glm GTest nlohmann_json spdlog yaml-cpp)
    find_package(${package} CONFIG REQUIRED)
endforeach()

# Makes the target PkgConfig::<name>. The feature macros that some packages pass on are dropped: C++ code has them
# anyway, and on the command line they would keep the precompiled header from being used.
function(scrimo_package name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endfunction()

scrimo_package(Bullet bullet)
scrimo_package(Gles glesv2)
scrimo_package(Sdl sdl2 SDL2_image SDL2_mixer)
scrimo_package(Text freetype2 harfbuzz fontconfig fribidi)
scrimo_package(Icu icu-uc)
