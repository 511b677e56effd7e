find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost 1.81 REQUIRED CONFIG)
if(IRONVALE_SANITIZE MATCHES thread)
    # Asio has memory fences that ThreadSanitizer does not model, which can only add reports.
    target_compile_options(Boost::headers INTERFACE -Wno-tsan)
endif()
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

foreach(name egl freetype2 glesv2 harfbuzz libcurl libpcre2-8 libsodium libutf8proc sdl2 sqlite3
        stb tinygltf)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
endforeach()
