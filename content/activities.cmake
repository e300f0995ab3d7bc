# The demo reading activities (sources written by tools/activity_movies.py, kept in the tree):
# the sentence puzzle's and word shapes' movies, their spoken prompts, and the package's copy of
# their text files once the narration has been made (the books copy ms/ over). The folk-tales intro builds with the books.
set(_act_src ${CMAKE_CURRENT_SOURCE_DIR}/site/src/tovel)
foreach(section IN ITEMS puzzle-shapes word-shapes)
  file(GLOB _acts CONFIGURE_DEPENDS ${_act_src}/${section}/*.zms)
  if(_acts)
    zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/tovel/${section} COPY_TO ${ZB_PACKAGE_OUT}/mi/tovel/${section}
              SOURCES ${_acts})
  endif()
endforeach()

if(ZB_SPEECH_OK)
  set(_prompt_stamp ${PROJECT_BINARY_DIR}/content/activity-prompts.stamp)
  add_custom_command(
    OUTPUT ${_prompt_stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/activity_movies.py sounds ${ZB_SITE_OUT}
            --stamp ${_prompt_stamp}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/activity_movies.py ${CMAKE_CURRENT_SOURCE_DIR}/tools/zms.py ${ZB_SPEECH}
    COMMENT "Prompts of the demo reading activities"
    VERBATIM)
  add_custom_target(activity_prompts DEPENDS ${_prompt_stamp})
  add_dependencies(demo_content activity_prompts)
  # The books' copy of ms/ into the package carries the prompts along.
  if(TARGET book_package_files)
    add_dependencies(book_package_files activity_prompts)
  endif()
endif()

if(TARGET demo_narration)
  set(_act_copy_stamp ${PROJECT_BINARY_DIR}/content/activity-package-files.stamp)
  add_custom_command(
    OUTPUT ${_act_copy_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZB_SITE_OUT}/xml/puzzle-shapes ${ZB_PACKAGE_OUT}/xml/puzzle-shapes
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZB_SITE_OUT}/xml/word-shapes ${ZB_PACKAGE_OUT}/xml/word-shapes
    COMMAND ${CMAKE_COMMAND} -E touch ${_act_copy_stamp}
    DEPENDS ${ZB_SITE_OUT}/narration.stamp
    COMMENT "Demo activities' text files into the package"
    VERBATIM)
  add_custom_target(activity_package_files DEPENDS ${_act_copy_stamp})
  add_dependencies(activity_package_files demo_narration)
  add_dependencies(demo_content activity_package_files)
endif()
