# How the folders become targets, and the record of who may include whom.
#
#   railgame_library(NAME FOLDER [USES ours...] [WRAPS third-party...])
#     One static library per source folder, its sources found by glob (a new file needs no edit).
#     A game folder's Resets.cpp (the reset of its classes' statics) is kept in every program.
#     USES: the libraries whose headers its code includes (PUBLIC, so their headers show through).
#     WRAPS: the third-party libraries it hides (PRIVATE: no other folder sees their headers).
#   railgame_tests(NAME FOLDER [USES ...] [WRAPS ...])
#     One test executable for tests/FOLDER, each test registered in its own process.
#   railgame_write_layers()
#     Writes layers.txt into the build folder: each folder and the folders it links directly.
#     scripts/check-layers.sh reads it and fails on an include that no link allows.

function(railgame_record_layer name dir)
    set_property(GLOBAL APPEND PROPERTY RAILGAME_LAYER_TARGETS ${name})
    set_property(GLOBAL PROPERTY RAILGAME_LAYER_DIR_${name} ${dir})
    set_property(GLOBAL PROPERTY RAILGAME_LAYER_USES_${name} ${ARGN})
endfunction()

function(railgame_library name dir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;WRAPS")
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(srcs)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
    else()
        if(arg_WRAPS)
            message(FATAL_ERROR "${name}: a header-only library cannot hide ${arg_WRAPS}")
        endif()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
    # A folder's Resets.cpp registers its statics' reset from a static initialiser; nothing
    # calls into it, so every program that links the folder asks the linker to keep it.
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/Resets.cpp)
        target_link_options(${name} INTERFACE "LINKER:--undefined=railgame_resets_${name}")
    endif()
    railgame_record_layer(${name} ${dir} ${arg_USES})
endfunction()

function(railgame_tests name dir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;WRAPS")
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(test_${name} ${srcs})
    target_link_libraries(test_${name} PRIVATE ${arg_USES} ${arg_WRAPS}
        GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR})
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        PROPERTIES ENVIRONMENT "RAILGAME_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    railgame_record_layer(test_${name} tests/${dir} ${arg_USES})
endfunction()

function(railgame_write_layers)
    get_property(targets GLOBAL PROPERTY RAILGAME_LAYER_TARGETS)
    set(text "# folder: the folders it links directly (written by CMake; read by check-layers.sh)\n")
    foreach(t ${targets})
        get_property(dir GLOBAL PROPERTY RAILGAME_LAYER_DIR_${t})
        get_property(uses GLOBAL PROPERTY RAILGAME_LAYER_USES_${t})
        set(line "${dir}:")
        foreach(u ${uses})
            get_property(udir GLOBAL PROPERTY RAILGAME_LAYER_DIR_${u})
            if(udir)
                string(APPEND line " ${udir}")
            endif()
        endforeach()
        string(APPEND text "${line}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}")
endfunction()
