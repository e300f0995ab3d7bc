# The demo book movies (sources written by tools/book_movies.py, kept in the tree), the title
# sounds their covers speak, and the narration (tools/narration.cmake), all built into the site;
# the package gets a copy of each, since the reading index opens books with the package as
# content base.
set(_book_src ${CMAKE_CURRENT_SOURCE_DIR}/site/src/tovel)
set(_book_sections chinese-fables comics fiction-nonfiction folk-tales greek-myths pfn plays)
foreach(section IN LISTS _book_sections)
  file(GLOB _books CONFIGURE_DEPENDS ${_book_src}/${section}/*.zms)
  if(_books)
    list(SORT _books)
    zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/tovel/${section} COPY_TO ${ZB_PACKAGE_OUT}/mi/tovel/${section}
              SOURCES ${_books})
  endif()
endforeach()

set(_sound_stamps)
if(ZB_SPEECH_OK)
  set(_title_stamp ${PROJECT_BINARY_DIR}/content/title-sounds.stamp)
  add_custom_command(
    OUTPUT ${_title_stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/book_movies.py sounds ${ZB_SITE_OUT}
            --stamp ${_title_stamp}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/book_movies.py ${CMAKE_CURRENT_SOURCE_DIR}/tools/story_books.py
            ${CMAKE_CURRENT_SOURCE_DIR}/tools/zms.py ${ZB_SPEECH}
    COMMENT "Title sounds of the demo books"
    VERBATIM)
  add_custom_target(book_title_sounds DEPENDS ${_title_stamp})
  add_dependencies(demo_content book_title_sounds)
  list(APPEND _sound_stamps ${_title_stamp})
endif()
if(TARGET demo_narration)
  list(APPEND _sound_stamps ${ZB_SITE_OUT}/narration.stamp)
endif()

# The package's copy of the books' text files (with the narration's cue times) and of every
# sound under ms/ (narration, title and word sounds), once the site has them.
if(_sound_stamps)
  set(_book_copy_stamp ${PROJECT_BINARY_DIR}/content/book-package-files.stamp)
  set(_copy_cmds COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZB_SITE_OUT}/ms ${ZB_PACKAGE_OUT}/ms)
  if(TARGET demo_narration)
    foreach(section IN LISTS _book_sections)
      list(APPEND _copy_cmds
           COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZB_SITE_OUT}/xml/${section} ${ZB_PACKAGE_OUT}/xml/${section})
    endforeach()
  endif()
  add_custom_command(
    OUTPUT ${_book_copy_stamp}
    ${_copy_cmds}
    COMMAND ${CMAKE_COMMAND} -E touch ${_book_copy_stamp}
    DEPENDS ${_sound_stamps}
    COMMENT "Demo books' text files and sounds into the package"
    VERBATIM)
  add_custom_target(book_package_files DEPENDS ${_book_copy_stamp})
  if(TARGET book_title_sounds)
    add_dependencies(book_package_files book_title_sounds)
  endif()
  if(TARGET demo_narration)
    add_dependencies(book_package_files demo_narration)
  endif()
  add_dependencies(demo_content book_package_files)
endif()
