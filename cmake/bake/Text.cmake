# The text tables, one for each language, from one file for each language.
set(text_baker ${PROJECT_SOURCE_DIR}/tools/bake/bake_text.py)
set(text_keys ${PROJECT_SOURCE_DIR}/src/text/WordKeys.inc)
set(text_folder ${BAKED_ASSETS}/Text)
file(GLOB text_sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/Text/*.txt)
set(text_tables ${text_folder}/names.json)
foreach(source ${text_sources})
    get_filename_component(language ${source} NAME_WE)
    list(APPEND text_tables ${text_folder}/${language}.json)
endforeach()

add_custom_command(
    OUTPUT ${text_tables}
    COMMAND ${PYTHON} ${text_baker} ${text_keys} ${ASSET_SOURCES}/Text ${text_folder}
    DEPENDS ${text_baker} ${text_keys} ${text_sources}
    COMMENT "Baking the text tables"
    VERBATIM)
add_custom_target(text_table DEPENDS ${text_tables})
add_dependencies(assets text_table)
