cmake_policy(VERSION 3.25)
# Writes the C++ source of the simulated game's digit masks from the data
# file tools/make-glyphs writes (res/digit_masks.txt): one mask a line,
# "font char size64 dx64 dy64 width height left top alpha"; lines starting
# with # are comments. The masks keep the file's order.
# Run as: cmake -DIN=digit_masks.txt -DOUT=file.cpp -P embed_digit_masks.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${IN}" lines)
set(table "")
set(count 0)
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  string(REPLACE " " ";" fields "${line}")
  list(LENGTH fields n)
  if(NOT n EQUAL 10)
    message(FATAL_ERROR "${IN}:${number}: a mask has 10 fields, this line ${n}")
  endif()
  list(GET fields 0 font)
  list(GET fields 1 ch)
  list(SUBLIST fields 2 7 numbers)
  list(GET fields 5 width)
  list(GET fields 6 height)
  list(GET fields 9 alpha)
  if(NOT font MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${IN}:${number}: font '${font}' is not a number")
  endif()
  if(NOT ch MATCHES "^[0-9*]$")
    message(FATAL_ERROR "${IN}:${number}: character '${ch}' is not a digit or '*'")
  endif()
  foreach(v IN LISTS numbers)
    if(NOT v MATCHES "^-?[0-9]+$")
      message(FATAL_ERROR "${IN}:${number}: '${v}' is not a number")
    endif()
  endforeach()
  if(NOT alpha MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "${IN}:${number}: the coverages must be hexadecimal digits 0..f")
  endif()
  string(LENGTH "${alpha}" len)
  math(EXPR want "${width} * ${height}")
  if(NOT len EQUAL want)
    message(FATAL_ERROR "${IN}:${number}: ${len} coverages for a ${width} x ${height} mask")
  endif()
  list(JOIN numbers ", " numbers)
  string(APPEND table "    {${font}, '${ch}', ${numbers},\n     \"${alpha}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${IN} holds no mask")
endif()
file(WRITE "${OUT}.tmp" "// Generated at build time from res/digit_masks.txt; do not edit.
#include \"sim/game/digit_masks.h\"

namespace tk::simgame {
namespace {

const DigitMask kMasks[${count}] = {
${table}};

}  // namespace

std::span<const DigitMask> DigitMasks() { return kMasks; }

}  // namespace tk::simgame
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
