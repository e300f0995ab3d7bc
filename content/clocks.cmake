# The spoken clocks of the match-clocks game, made into the package's ms/math/narvo/ at build
# time: "<hour>oclock" and "<hour>thirty" for every hour, each the sentence the game shows.
if(ZB_SPEECH_OK)
  set(_clock_dir ${ZB_PACKAGE_OUT}/ms/math/narvo)
  set(_words one two three four five six seven eight nine ten eleven twelve)
  set(_clock_outs)
  foreach(h RANGE 1 12)
    math(EXPR i "${h} - 1")
    list(GET _words ${i} w)
    foreach(form IN ITEMS oclock thirty)
      if(form STREQUAL "oclock")
        set(text "It is ${w} o'clock.")
      else()
        set(text "It is ${w}-thirty.")
      endif()
      set(name ${h}${form})
      add_custom_command(
        OUTPUT ${_clock_dir}/${name}.mp3
        COMMAND ${Python3_EXECUTABLE} ${ZB_SPEECH} ${text} ${_clock_dir}/${name}.mp3
        DEPENDS ${ZB_SPEECH}
        COMMENT "Spoken clock ${name}"
        VERBATIM)
      list(APPEND _clock_outs ${_clock_dir}/${name}.mp3)
    endforeach()
  endforeach()
  add_custom_target(clock_sounds DEPENDS ${_clock_outs})
  add_dependencies(demo_content clock_sounds)
endif()
