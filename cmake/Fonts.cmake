# Finds the typefaces and writes their paths to font_files.h: those of the engine's Typeface in its
# order, then the fallback for Chinese.
set(font_files "")
foreach(font BebasNeue-Bold.otf Play-Regular.ttf Play-Bold.ttf wqy-microhei.ttc)
  string(MAKE_C_IDENTIFIER ${font}_FILE variable)
  find_file(${variable} ${font} REQUIRED
    PATH_SUFFIXES share/fonts share/fonts/opentype/bebas-neue share/fonts/truetype/play share/fonts/truetype/wqy)
  string(APPEND font_files "    \"${${variable}}\",\n")
endforeach()
file(CONFIGURE OUTPUT generated/font_files.h
  CONTENT "#pragma once\n\ninline constexpr const char* kFontFiles[] = {\n@font_files@};\n" @ONLY)
