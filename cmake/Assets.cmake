# Lays out assets/ beside the programs. Content that the game reads as it is written is linked, so an edit needs no
# build; each file of cmake/bake/ adds a target that bakes the rest.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${BAKED_ASSETS})

file(GLOB entries RELATIVE ${ASSET_SOURCES} CONFIGURE_DEPENDS ${ASSET_SOURCES}/*)
list(REMOVE_ITEM entries Audio Text)
foreach(entry ${entries})
    file(CREATE_LINK ${ASSET_SOURCES}/${entry} ${BAKED_ASSETS}/${entry} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
file(GLOB bakers CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/bake/*.cmake)
foreach(baker ${bakers})
    include(${baker})
endforeach()
