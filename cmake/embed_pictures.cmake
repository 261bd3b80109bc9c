cmake_policy(VERSION 3.25)
# Writes a C++ source holding every BMP file of the given folders as bytes,
# keyed by the number its file name starts with ("218_intro_marker.bmp").
# Run as: cmake -DOUT=file.cpp -DDIRS="dir1;dir2" -P embed_pictures.cmake
cmake_minimum_required(VERSION 3.25)
set(entries "")
set(arrays "")
set(ids "")
foreach(dir IN LISTS DIRS)
  file(GLOB files "${dir}/*.bmp")
  foreach(f IN LISTS files)
    get_filename_component(name "${f}" NAME)
    if(NOT name MATCHES "^([0-9]+)")
      message(FATAL_ERROR "picture file name must start with its number: ${f}")
    endif()
    set(id "${CMAKE_MATCH_1}")
    math(EXPR id "${id}")
    if(id IN_LIST ids)
      message(FATAL_ERROR "two pictures carry the number ${id}")
    endif()
    list(APPEND ids ${id})
    file(READ "${f}" hex HEX)
    string(LENGTH "${hex}" len)
    math(EXPR size "${len} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "static const unsigned char pic_${id}[] = {${bytes}};\n")
    list(APPEND entries "${id}|${size}")
  endforeach()
endforeach()
list(SORT entries COMPARE NATURAL)
set(table "")
foreach(e IN LISTS entries)
  string(REPLACE "|" ";" parts "${e}")
  list(GET parts 0 id)
  list(GET parts 1 size)
  string(APPEND table "    {${id}, pic_${id}, ${size}},\n")
endforeach()
if(table STREQUAL "")
  set(table "    {0, nullptr, 0},\n")
  set(count 0)
else()
  list(LENGTH entries count)
endif()
file(WRITE "${OUT}.tmp" "// Generated at build time from the pictures under res/; do not edit.
#include \"imaging/resources.h\"

namespace tk {
namespace {
${arrays}
const EmbeddedPicture kPictures[] = {
${table}};
const size_t kCount = ${count};
}  // namespace

const EmbeddedPicture* FindEmbeddedPicture(int id) {
    for (size_t i = 0; i < kCount; ++i)
        if (kPictures[i].id == id) return &kPictures[i];
    return nullptr;
}

const EmbeddedPicture* EmbeddedPictures(size_t& count) {
    count = kCount;
    return kPictures;
}

}  // namespace tk
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
