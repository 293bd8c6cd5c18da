# Bakes the scores and effect recipes of assets/Audio into Ogg Vorbis files.
set(baker ${PROJECT_SOURCE_DIR}/tools/bake/sound)
set(stamp ${PROJECT_BINARY_DIR}/sound.stamp)
file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ASSET_SOURCES}/Audio/* ${baker}/*.py)

add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${PYTHON} -B ${baker}/bake.py
            ${ASSET_SOURCES}/Audio ${BAKED_ASSETS}/Audio ${PROJECT_SOURCE_DIR}/build/bake-cache
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs}
    COMMENT "Baking the music and sound effects"
    VERBATIM)
add_custom_target(sound DEPENDS ${stamp})
add_dependencies(assets sound)
