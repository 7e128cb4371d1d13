# Pictures and sounds are listed into a generated resource file, so adding one
# only means dropping it into its folder. Translations are compiled from the .ts
# sources and bundled the same way (rcc cannot list generated .qm files itself).
set(resource_dir ${CMAKE_CURRENT_SOURCE_DIR}/resources)

file(GLOB bundled_files CONFIGURE_DEPENDS
     ${resource_dir}/Pictures/* ${resource_dir}/Sound/*)
set(qrc_body "")
foreach(path ${bundled_files})
    file(RELATIVE_PATH alias ${resource_dir} ${path})
    string(APPEND qrc_body "    <file alias=\"${alias}\">${path}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/talverin.qrc
     CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${qrc_body}  </qresource>\n</RCC>\n")

file(GLOB translation_sources CONFIGURE_DEPENDS ${resource_dir}/Lang/*.ts)
set_source_files_properties(${translation_sources} PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/Lang)
qt5_add_translation(translation_files ${translation_sources})
set(lang_body "")
foreach(path ${translation_sources})
    get_filename_component(stem ${path} NAME_WE)
    string(APPEND lang_body
        "    <file alias=\"Lang/${stem}.qm\">${CMAKE_CURRENT_BINARY_DIR}/Lang/${stem}.qm</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/talverin_lang.qrc
     CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${lang_body}  </qresource>\n</RCC>\n")
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/talverin_lang.qrc PROPERTIES
    OBJECT_DEPENDS "${translation_files}")

qt5_add_resources(TALVERIN_RESOURCES ${CMAKE_CURRENT_BINARY_DIR}/talverin.qrc
                  ${CMAKE_CURRENT_BINARY_DIR}/talverin_lang.qrc)
list(APPEND TALVERIN_RESOURCES ${translation_files})

# Refreshes the .ts sources from the code; run by hand, never by a build.
set(lupdate_patterns "")
foreach(folder ${TALVERIN_TRANSLATED_FOLDERS})
    list(APPEND lupdate_patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.ui)
endforeach()
file(GLOB lupdate_inputs CONFIGURE_DEPENDS ${lupdate_patterns})
add_custom_target(lupdate
    COMMAND Qt5::lupdate -I ${CMAKE_CURRENT_SOURCE_DIR} -no-obsolete -locations none
            -tr-function-alias ${TALVERIN_TR_ALIASES} ${lupdate_inputs} -ts ${translation_sources}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)
