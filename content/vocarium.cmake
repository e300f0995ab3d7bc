# The talking books of the talking-book sample screen (sources written by
# tools/vocarium_books.py, kept in the tree): their movies go to the site only, which the sample
# screens open; their text files and narration come with the site's narration build.
file(GLOB _vocarium_books CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/src/vocarium/books/*.zms)
if(_vocarium_books)
  list(SORT _vocarium_books)
  zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/vocarium/books SOURCES ${_vocarium_books})
endif()
