# Sine-tone MP3s for an app test program, made at build time so that its tests decode real MP3
# files:
#   zb_test_sounds(TARGET <test> DEFINE <macro> SOUNDS <name> <seconds> <hz> [<name> <seconds> <hz>]...)
# writes <binary folder>/fixtures/<name>.mp3 and hands the folder to the test as <macro>.
function(zb_test_sounds)
  cmake_parse_arguments(Z "" "TARGET;DEFINE" "SOUNDS" ${ARGN})
  find_program(SOX sox)
  find_program(LAME lame)
  if(NOT SOX OR NOT LAME)
    message(FATAL_ERROR "${Z_TARGET} needs sox and lame to make its MP3s (scripts/setup.sh installs them)")
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
  set(outs)
  set(cmds)
  list(LENGTH Z_SOUNDS n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET Z_SOUNDS ${i} name)
    list(GET Z_SOUNDS ${j} seconds)
    list(GET Z_SOUNDS ${k} hz)
    list(APPEND cmds
         COMMAND ${SOX} -n -r 22050 -c 1 -b 16 ${dir}/${name}.wav synth ${seconds} sine ${hz} vol 0.3
         COMMAND ${LAME} --quiet -b 64 ${dir}/${name}.wav ${dir}/${name}.mp3)
    list(APPEND outs ${dir}/${name}.mp3)
  endforeach()
  add_custom_command(
    OUTPUT ${outs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    ${cmds}
    COMMENT "Making the test sounds of ${Z_TARGET}"
    VERBATIM)
  add_custom_target(${Z_TARGET}_sounds DEPENDS ${outs})
  add_dependencies(${Z_TARGET} ${Z_TARGET}_sounds)
  target_compile_definitions(${Z_TARGET} PRIVATE ${Z_DEFINE}="${dir}")
endfunction()
