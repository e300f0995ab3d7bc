# The demo narration: every narrated paragraph of the demo books spoken segment by segment, the
# word sounds, and the book text files with the exact cue times, into <build>/content/site/.
add_executable(narration-plan ${CMAKE_CURRENT_LIST_DIR}/narration_plan.cpp)
target_link_libraries(narration-plan PRIVATE app_text)

if(ZB_SPEECH_OK)
  file(GLOB_RECURSE zb_books CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/site/xml/*.xml)
  set(zb_narration_stamp ${PROJECT_BINARY_DIR}/content/site/narration.stamp)
  add_custom_command(
    OUTPUT ${zb_narration_stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/make_narration.py --plan $<TARGET_FILE:narration-plan>
            --src ${PROJECT_SOURCE_DIR}/content/site --out ${PROJECT_BINARY_DIR}/content/site --stamp ${zb_narration_stamp}
    DEPENDS ${zb_books} ${CMAKE_CURRENT_LIST_DIR}/make_narration.py ${ZB_SPEECH} narration-plan
    COMMENT "Demo narration"
    VERBATIM)
  add_custom_target(demo_narration DEPENDS ${zb_narration_stamp})
  add_dependencies(demo_content demo_narration)
endif()

# A look at a laid-out page mid-read (not part of the content build).
add_executable(page-shot ${CMAKE_CURRENT_LIST_DIR}/page_shot.cpp)
target_link_libraries(page-shot PRIVATE app_text platform_render platform_movie)

# sound-check: decodes MP3 files with the app's decoder (used by the content check).
add_executable(sound-check ${CMAKE_CURRENT_LIST_DIR}/sound_check.cpp)
target_link_libraries(sound-check PRIVATE platform_media)

