# The demo book movies (sources written by tools/book_movies.py, kept in the tree) and the title
# sounds their covers speak, into the package (the reading index's content base) and the site.
set(_book_src ${CMAKE_CURRENT_SOURCE_DIR}/site/src/tovel)
foreach(section comics fiction-nonfiction folk-tales)
  file(GLOB _books CONFIGURE_DEPENDS ${_book_src}/${section}/*.zms)
  if(_books)
    list(SORT _books)
    zb_movies(OUT_DIR ${ZB_PACKAGE_OUT}/mi/tovel/${section} SOURCES ${_books})
    zb_movies(OUT_DIR ${PROJECT_BINARY_DIR}/content/site/mi/tovel/${section} SOURCES ${_books})
  endif()
endforeach()

find_program(ZB_BOOK_ESPEAK espeak-ng)
find_program(ZB_BOOK_LAME lame)
if(ZB_BOOK_ESPEAK AND ZB_BOOK_LAME)
  set(_title_stamps)
  foreach(out ${ZB_PACKAGE_OUT} ${PROJECT_BINARY_DIR}/content/site)
    string(MAKE_C_IDENTIFIER ${out} _id)
    set(_stamp ${PROJECT_BINARY_DIR}/content/title-sounds-${_id}.stamp)
    add_custom_command(
      OUTPUT ${_stamp}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/book_movies.py sounds ${out} --stamp ${_stamp}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/book_movies.py
      COMMENT "Title sounds of the demo books in ${out}"
      VERBATIM)
    list(APPEND _title_stamps ${_stamp})
  endforeach()
  add_custom_target(book_title_sounds DEPENDS ${_title_stamps})
  add_dependencies(demo_content book_title_sounds)
else()
  message(WARNING "espeak-ng or lame missing: the demo books' title buttons stay silent")
endif()

# Books open with the app package as their content base, so the package carries their text files
# and narration too, copied from the demo site once the narration is made.
if(TARGET demo_narration)
  set(_site ${PROJECT_BINARY_DIR}/content/site)
  set(_book_copy_stamp ${PROJECT_BINARY_DIR}/content/book-package-files.stamp)
  set(_copy_cmds)
  foreach(section comics fiction-nonfiction folk-tales)
    list(APPEND _copy_cmds
         COMMAND ${CMAKE_COMMAND} -E copy_directory ${_site}/xml/${section} ${ZB_PACKAGE_OUT}/xml/${section}
         COMMAND ${CMAKE_COMMAND} -E copy_directory ${_site}/ms/${section} ${ZB_PACKAGE_OUT}/ms/${section})
  endforeach()
  add_custom_command(
    OUTPUT ${_book_copy_stamp}
    ${_copy_cmds}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${_site}/ms/words ${ZB_PACKAGE_OUT}/ms/words
    COMMAND ${CMAKE_COMMAND} -E touch ${_book_copy_stamp}
    DEPENDS ${_site}/narration.stamp
    COMMENT "Demo books' text files and narration into the package"
    VERBATIM)
  add_custom_target(book_package_files DEPENDS ${_book_copy_stamp})
  add_dependencies(book_package_files demo_narration)
  add_dependencies(demo_content book_package_files)
endif()
