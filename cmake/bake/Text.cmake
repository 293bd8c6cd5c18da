# The text table, from one file for each language.
set(text_baker ${PROJECT_SOURCE_DIR}/tools/bake/bake_text.py)
set(text_keys ${PROJECT_SOURCE_DIR}/src/text/WordKeys.inc)
set(text_table ${BAKED_ASSETS}/Text/localizeData.json)
file(GLOB text_sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/Text/*.txt)

add_custom_command(
    OUTPUT ${text_table}
    COMMAND ${PYTHON} ${text_baker} ${text_keys} ${ASSET_SOURCES}/Text ${text_table}
    DEPENDS ${text_baker} ${text_keys} ${text_sources}
    COMMENT "Baking the text table"
    VERBATIM)
add_custom_target(text_table DEPENDS ${text_table})
add_dependencies(assets text_table)
