# ironvale_library(NAME FOLDER [PUBLIC library...] [PRIVATE library...])
# One static library of every source file under FOLDER.
function(ironvale_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# ironvale_tests(FOLDER library...)
# The executable FOLDER_tests of every source file under FOLDER, the script player's aside. Each
# test runs in a process of its own, so the services that live for a whole run start fresh.
function(ironvale_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/play/player/")
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE test_main ${ARGN})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 900)
endfunction()
