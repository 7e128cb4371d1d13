# The core gate: after the build, .ci/core-gate checks that libtalverin_core.a refers to no symbol
# of a Qt library with widgets and none that only the window library defines, and that no core
# source includes a widget header or a window file. It runs as the test "core_gate".
set(gate_widget_libraries Qt5::Widgets Qt5::PrintSupport Qt5::WebEngineWidgets)
set(gate_widget_includes)
foreach(folder ${Qt5Widgets_INCLUDE_DIRS} ${Qt5PrintSupport_INCLUDE_DIRS}
               ${Qt5WebEngineWidgets_INCLUDE_DIRS})
    if(folder MATCHES "/Qt(Widgets|PrintSupport|WebEngineWidgets)(/|$)")
        list(APPEND gate_widget_includes "\"${folder}\"")
    endif()
endforeach()
list(REMOVE_DUPLICATES gate_widget_includes)
set(gate_libraries)
foreach(library ${gate_widget_libraries})
    list(APPEND gate_libraries "\"$<TARGET_FILE:${library}>\"")
endforeach()
set(gate_sources)
foreach(source ${TALVERIN_CORE_SOURCES})
    list(APPEND gate_sources "\"${source}\"")
endforeach()
string(JOIN ",\n  " gate_libraries ${gate_libraries})
string(JOIN ",\n  " gate_widget_includes ${gate_widget_includes})
string(JOIN ",\n  " gate_sources ${gate_sources})
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/core-gate.json CONTENT "{
 \"core_archive\": \"$<TARGET_FILE:talverin_core>\",
 \"window_archive\": \"$<TARGET_FILE:talverin>\",
 \"source_folder\": \"${PROJECT_SOURCE_DIR}\",
 \"widget_libraries\": [\n  ${gate_libraries}],
 \"widget_includes\": [\n  ${gate_widget_includes}],
 \"core_sources\": [\n  ${gate_sources}]
}
")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME core_gate COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/.ci/core-gate
                                ${CMAKE_BINARY_DIR})
