# Fails unless the preset library exports exactly its interface: the C entry points, the
# name parsers and the type information of its interfaces. Run as
#   cmake -DNM=<nm> -DLIB=<libzorvat.so> -P exports.cmake
execute_process(COMMAND ${NM} -D --defined-only --demangle ${LIB}
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}")
endif()
set(allowed
  "^createPreset$" "^loadPresetCollection$" "^savePresetCollection$"
  "^Zorvat::parseCodec\\(" "^Zorvat::parseFormat\\(" "^Zorvat::fn_tokenize\\("
  "^typeinfo (name )?for Zorvat::I[A-Za-z]+$")
set(required createPreset loadPresetCollection savePresetCollection
  "Zorvat::parseCodec(" "Zorvat::parseFormat(" "Zorvat::fn_tokenize(")
string(REPLACE "\n" ";" lines "${listing}")
set(extra "")
set(found "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    continue()
  endif()
  set(symbol "${CMAKE_MATCH_1}")
  set(ok FALSE)
  foreach(pattern IN LISTS allowed)
    if(symbol MATCHES "${pattern}")
      set(ok TRUE)
    endif()
  endforeach()
  if(NOT ok)
    list(APPEND extra "${symbol}")
  endif()
  list(APPEND found "${symbol}")
endforeach()
foreach(name IN LISTS required)
  string(FIND "${found}" "${name}" at)
  if(at EQUAL -1)
    list(APPEND extra "missing: ${name}")
  endif()
endforeach()
if(extra)
  string(REPLACE ";" "\n  " extra "${extra}")
  message(FATAL_ERROR "libzorvat exports more or less than its interface:\n  ${extra}")
endif()
