# LUMVERA_AUDIO_TYPES: the audio types the player opens, from data/audio-types.txt (one a line,
# "#" starts a comment). A change to the list configures the build again.
set(_audio_types_file ${PROJECT_SOURCE_DIR}/data/audio-types.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${_audio_types_file})
file(STRINGS ${_audio_types_file} _audio_type_lines)
set(LUMVERA_AUDIO_TYPES)
foreach(line IN LISTS _audio_type_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^[a-z]+/[A-Za-z0-9.+-]+$")
    message(FATAL_ERROR "data/audio-types.txt: \"${line}\" is not a media type")
  endif()
  list(APPEND LUMVERA_AUDIO_TYPES ${line})
endforeach()
list(REMOVE_DUPLICATES LUMVERA_AUDIO_TYPES)
