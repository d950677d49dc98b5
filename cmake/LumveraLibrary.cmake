# lumvera_add_library(name SOURCES file... [LINK target...]): one of the program's static
# libraries, whose users include its headers by their bare names and get what it links.
include_guard(GLOBAL)

function(lumvera_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_LINK)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
  endif()
endfunction()
