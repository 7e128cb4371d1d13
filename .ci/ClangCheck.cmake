# The clang check: every source of the program and of the fuzz targets is read by clang as well
# (syntax only, warnings aside), as part of the build, so that what GCC builds clang builds too:
# fuzz/run.sh builds the fuzz targets with clang. Each source is read again only when it or a
# header it includes changed; a source clang refuses fails the build with clang's message.
find_program(TALVERIN_CLANG NAMES clang++ clang++-14 clang++-15 clang++-16)
if(NOT TALVERIN_CLANG)
    message(WARNING "clang++ not found: the clang check of the sources is skipped")
    return()
endif()

# Each source is read with the include folders and definitions of the target that builds it (the
# generated form headers of the window library included); the fuzz targets' own sources with
# those of the test executable that replays them, which links every library they use.
set(clang_check_stamps)
function(clang_check target)
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    set(stamps ${clang_check_stamps})
    foreach(source ${ARGN})
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
        set(stamp ${CMAKE_BINARY_DIR}/clang-check/${name}.checked)
        # Make writes the depfile only into a folder that is there already.
        get_filename_component(stamp_folder ${stamp} DIRECTORY)
        add_custom_command(
            OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${stamp_folder}
            COMMAND ${TALVERIN_CLANG} -std=c++17 -fsyntax-only -w -fPIC
                    "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
                    -I${CMAKE_BINARY_DIR}/talverin_autogen/include
                    "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
                    -MD -MF ${stamp}.d -MT clang-check/${name}.checked ${source}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPENDS ${source}
            DEPFILE ${stamp}.d
            COMMENT "clang reads ${name}"
            COMMAND_EXPAND_LISTS VERBATIM)
        list(APPEND stamps ${stamp})
    endforeach()
    set(clang_check_stamps ${stamps} PARENT_SCOPE)
endfunction()

clang_check(talverin_core ${TALVERIN_CORE_SOURCES})
clang_check(talverin ${TALVERIN_SOURCES})
clang_check(talverin-manager ${PROJECT_SOURCE_DIR}/main.cpp)
if(TARGET test_fuzz)
    file(GLOB clang_check_fuzz CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp
         ${PROJECT_SOURCE_DIR}/fuzz/targets/*.cpp)
    clang_check(test_fuzz ${clang_check_fuzz} ${PROJECT_SOURCE_DIR}/tests/common/StartedState.cpp)
endif()
add_custom_target(clang_check ALL DEPENDS ${clang_check_stamps})
# The generated form headers are there before clang reads a source; a source is read again when
# one it includes changes (its depfile), not whenever the generator runs.
add_dependencies(clang_check talverin_autogen)
