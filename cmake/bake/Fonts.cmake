# The game's private font set: text is drawn with these files and no others, so it looks the same on every machine.
set(fonts
    NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf
    NotoSansThai-Regular.ttf NotoSansThai-Bold.ttf NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc
    NotoSansSymbols-Regular.ttf NotoSansSymbols2-Regular.ttf NotoSansMath-Regular.ttf Play-Bold.ttf)

file(MAKE_DIRECTORY ${BAKED_ASSETS}/Fonts)
foreach(font ${fonts})
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto opentype/noto truetype/play REQUIRED)
    if(NOT EXISTS ${BAKED_ASSETS}/Fonts/${font})
        file(CREATE_LINK ${FONT_${font}} ${BAKED_ASSETS}/Fonts/${font} SYMBOLIC)
    endif()
endforeach()
